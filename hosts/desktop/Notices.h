// The desktop's small on-screen notices for the host services a player would see on a phone:
// the share sheet ("Shared Image_Save.png", a short line near the bottom of the window) and the
// full-screen advertisement (an "Advertisement" card in the middle that a tap closes). They are
// drawn over the game's picture by the window, never into the game's scene; the other services
// stay log lines.
//
// Times are the window's wall-clock seconds, handed in by the caller, so that the board itself
// has no clock and no SDL. Engine thread only (the desktop runs the game on its main thread).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/platform/HostBridge.h"

namespace desktop {

enum class NoticeStyle {
    Line,  ///< a short line near the bottom, gone by itself
    Card,  ///< a card in the middle, gone by itself or on a tap
};

struct Notice {
    NoticeStyle style;
    std::string text;
    double until;  ///< wall-clock second it goes
};

class NoticeBoard {
public:
    static constexpr double kLineSeconds = 2.5;
    static constexpr double kCardSeconds = 2.0;

    /// Shows `text` from `now` for the style's time. A notice replaces one of the same style,
    /// so that repeated services never pile up.
    void post(NoticeStyle style, std::string text, double now);
    /// The notices still showing at `now`, lines first; the expired ones are dropped.
    const std::vector<Notice>& visible(double now);
    /// A tap: closes the card, if one shows at `now`; answers whether it did (the tap is then the
    /// card's and not the game's).
    bool tap(double now);

private:
    std::vector<Notice> notices_;
};

/// The desktop's host: DesktopHostBridge's log line and trace for every service, and a notice on
/// the board for the share sheet and the full-screen advertisement. The activity's
/// "getInstance", which the title's back key calls so that the host ends the game, runs
/// `endGame` (the window closes).
class NoticeHostBridge : public DesktopHostBridge {
public:
    static constexpr const char* kEndGameMethod = "getInstance";

    NoticeHostBridge(NoticeBoard& board, std::function<double()> clock, std::function<void()> endGame = {});
    bool call(const HostCall& call) override;

private:
    NoticeBoard& board_;
    std::function<double()> clock_;
    std::function<void()> endGame_;
};

}  // namespace desktop
