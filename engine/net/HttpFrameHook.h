// Hands the HTTP client's completions to the game once per frame, on the engine thread, after
// the timers. Header-only; it is why engine_net names engine_director among its dependencies.
#pragma once
#include "engine/director/Director.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// Installs the frame hook for `client` (the game's client unless told otherwise); answers the
/// director's hook handle.
inline int installHttpFrameHook(HttpClient* client = HttpClient::getInstance()) {
    return Director::getInstance()->addFrameHook([client] { client->dispatchCompleted(); });
}

}  // namespace engine
