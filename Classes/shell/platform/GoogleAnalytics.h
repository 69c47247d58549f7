// One screen hit of the analytics Measurement Protocol (version 1) per call: an HTTP GET of
// <endpoint>/collect?v=1&ul=en-us&t=appview&sr=WxH&an=...&a=448166238&tid=...&aid=...&cid=...
// &_u=.sB&av=1.0.2&_v=ma1b3&cd=<screen>&qt=2500&z=185
// The endpoint, the property id, the app name and the app id are settings; with no endpoint
// the hit is built and logged, not sent. The reply is only logged.
//
// Callers create one object per hit and call call_google_analytics once; the request keeps
// the object alive until its completion has run.
#pragma once
#include <string>

#include "engine/scene/Layer.h"
#include "engine/base/Create.h"

namespace engine {
struct HttpResponse;
class Scene;
}

class GoogleAnalytics : public engine::Layer {
public:
    static GoogleAnalytics* create() { return engine::create<GoogleAnalytics>(); }
    ~GoogleAnalytics() override;
    bool init() override;

    /// Builds the hit for `screenName` and sends it (or logs it when no endpoint is set).
    void call_google_analytics(const char* screenName);
    void onHttpRequestCompleted(engine::Ref* sender, engine::HttpResponse* response);

    /// The hit's URL for a window of width x height (the endpoint as given, empty or not).
    static std::string buildHitUrl(const std::string& screenName, int width, int height);

    static constexpr const char* kRequestTag = "POST test1";

    void createActor() {}
};

/// The scene kit's hit: "ZQ_" followed by the scene's class name.
void sendScreenHit(const std::string& className);
