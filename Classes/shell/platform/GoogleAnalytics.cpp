#include "shell/platform/GoogleAnalytics.h"

#include <cstdio>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "shell/platform/GameSettings.h"

namespace {

std::string urlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The reply as the dump shows it: at most kDumpBytes, bytes outside printable ASCII as \xNN,
// and the full size after an ellipsis when there is more (or the client cut the body).
constexpr size_t kDumpBytes = 256;

std::string dumpText(const engine::HttpResponse& response) {
    static const char* hex = "0123456789abcdef";
    const std::string& body = response.body;
    std::string out;
    for (size_t i = 0; i < body.size() && i < kDumpBytes; ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (body.size() > kDumpBytes || response.bodyCut)
        out += " ... (" + std::to_string(body.size()) + (response.bodyCut ? "+ bytes, cut)" : " bytes)");
    return out;
}

}  // namespace



GoogleAnalytics::~GoogleAnalytics() = default;

bool GoogleAnalytics::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    createActor();
    return true;
}

std::string GoogleAnalytics::buildHitUrl(const std::string& screenName, int width, int height) {
    // Every value is escaped: a setting or a screen name holding '&', '=', CR or LF must not add
    // a field to the hit or a line to the log. The game's own values hold no such characters
    // and go out unchanged.
    const GameSettings settings;
    const std::string appName = urlEncode(settings.appName());
    const std::string property = urlEncode(settings.analyticsPropertyId());
    std::string url = settings.analyticsEndpoint();
    url += "/collect?v=1&ul=en-us&t=appview&sr=";
    url += std::to_string(width) + "x" + std::to_string(height);
    url += "&an=" + appName;
    url += "&a=448166238&tid=" + property;
    url += "&aid=" + urlEncode(settings.appId());
    url += "&cid=" + appName + property;
    url += "&_u=.sB&av=1.0.2&_v=ma1b3&cd=" + urlEncode(screenName);
    url += "&qt=2500&z=185";
    return url;
}

void GoogleAnalytics::call_google_analytics(const char* screenName) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const std::string url =
        buildHitUrl(screenName ? screenName : "", static_cast<int>(win.width), static_cast<int>(win.height));
    if (GameSettings().analyticsEndpoint().empty()) {
        engine::log("analytics hit not sent (no endpoint set): %s", url.c_str());
        return;
    }
    engine::HttpRequest request;
    request.url = url;
    request.tag = kRequestTag;
    // The request keeps this object until its completion has run on the engine thread.
    engine::RefPtr<GoogleAnalytics> self(this);
    request.callback = [self](engine::HttpResponse& response) { self->onHttpRequestCompleted(self.get(), &response); };
    engine::HttpClient::getInstance()->send(std::move(request));
}

void GoogleAnalytics::onHttpRequestCompleted(engine::Ref*, engine::HttpResponse* response) {
    if (!response) return;
    const std::string tag = response->request ? response->request->tag : std::string();
    if (!tag.empty()) engine::log("%s completed", tag.c_str());
    const int code = static_cast<int>(response->code);
    char status[64];
    std::snprintf(status, sizeof status, "HTTP Status Code: %d, tag = %s", code, tag.c_str());
    engine::log("response code: %d", code);
    engine::log("response code: %s", status);
    if (code == 200) engine::log("Success. Thank You");
    if (!response->succeeded) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->error.c_str());
        return;
    }
    // A short escaped excerpt, not the raw body: a reply may be long or binary, and this runs on
    // the engine thread.
    std::printf("Http Test, dump data: %s\n", dumpText(*response).c_str());
}

void sendScreenHit(const std::string& className) {
    if (GoogleAnalytics* hit = GoogleAnalytics::create()) hit->call_google_analytics(("ZQ_" + className).c_str());
}
