/*
 * Turns host service calls into timed notices and keeps the list the window draws. A call goes
 * through the base bridge first, then is matched by method name to a line, a card or the end of
 * the game. Expiry happens lazily: a notice past its time stays stored until visible() or tap() is
 * next called.
 */
#include "hosts/desktop/Notices.h"

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

// The bridge methods of the services that get a notice.
constexpr const char* kShareMethod = "SaveImageAndroidJNI";
constexpr const char* kAdvertMethod = "showInterstitialAd";

}  // namespace

void NoticeBoard::post(NoticeStyle style, std::string text, double now) {
    // Dropping the same style first leaves at most one line and one card in the list.
    std::erase_if(notices_, [style](const Notice& n) { return n.style == style; });
    const double seconds = style == NoticeStyle::Card ? kCardSeconds : kLineSeconds;
    notices_.push_back(Notice{style, std::move(text), now + seconds});
    std::stable_sort(notices_.begin(), notices_.end(),
                     [](const Notice& a, const Notice& b) { return a.style < b.style; });
}

const std::vector<Notice>& NoticeBoard::visible(double now) {
    // A notice ends exactly at its time: a line posted at 10.0 is gone at 12.5.
    std::erase_if(notices_, [now](const Notice& n) { return n.until <= now; });
    return notices_;
}

bool NoticeBoard::tap(double now) {
    // Drops expired notices first, so a card whose time is up does not swallow a tap meant for the
    // game.
    visible(now);
    return std::erase_if(notices_, [](const Notice& n) { return n.style == NoticeStyle::Card; }) > 0;
}

NoticeHostBridge::NoticeHostBridge(NoticeBoard& board, std::function<double()> clock, std::function<void()> endGame)
    : board_(board), clock_(std::move(clock)), endGame_(std::move(endGame)) {}

bool NoticeHostBridge::call(const HostCall& call) {
    DesktopHostBridge::call(call);
    if (call.method == kShareMethod) {
        board_.post(NoticeStyle::Line, call.args.empty() ? "Shared" : "Shared " + call.args.front(), clock_());
    } else if (call.method == kAdvertMethod) {
        board_.post(NoticeStyle::Card, "Advertisement", clock_());
    } else if (call.method == kEndGameMethod && endGame_) {
        endGame_();
    }
    return true;
}

}  // namespace desktop
