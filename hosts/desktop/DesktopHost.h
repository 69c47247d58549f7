// The desktop host: an SDL2 window showing the software canvas, stretched to the window.
//
// Mouse and touch events become touches (the director converts view to design coordinates by
// the exact-fit policy); Escape and Backspace are the back key; minimising the window or losing
// its focus pauses the director, restoring it resumes (a visible paused window keeps showing
// frames); frames are paced to the director's interval; closing the window ends the loop. The
// game's modal messages show as SDL message boxes. The host services' notices (Notices.h) are
// drawn over the game's picture, in window pixels; a tap while the advert card shows closes it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "hosts/desktop/Notices.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {
class Font;
class SoftwareRenderer;
}

namespace desktop {

struct DesktopOptions {
    std::string assets;    // empty: the default asset folder
    std::string writable;  // empty: the default writable folder
    uint64_t seed = 0;
    bool seeded = false;
    int64_t frames = -1;   // quit after this many frames (-1: run until closed)
    int64_t backAt = -1;   // press the back key before this frame (-1: never; the tests)
    int width = 1024, height = 768;
};

/// Parses the command line; answers false (with a message in `error`) on a bad argument.
bool parseDesktopOptions(int argc, char** argv, DesktopOptions& out, std::string& error);

class DesktopHost {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// Opens the window; false (and a log line) when there is no display.
    bool open();
    /// Runs frames until the window closes or the frame budget is spent; answers the exit code.
    int run();
    uint64_t framesShown() const { return framesShown_; }
    /// Ends the loop before the next frame: the window closes as if its close box was pressed.
    void close();
    /// The board the desktop host bridge posts its notices on.
    NoticeBoard& notices() { return notices_; }
    /// The wall clock the notices run on, in seconds.
    static double wallSeconds();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void present();
    void drawNotices();
    /// The notice's picture (made once per style and text); null when no font can be read.
    SDL_Texture* noticeTexture(const Notice& notice);
    /// A tap (mouse or finger down) while the advert card shows is the card's.
    bool tapTakenByNotice();
    void updateFrameSize();
    void setPaused(bool paused);
    int idForFinger(int64_t finger, bool create);

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<engine::SoftwareRenderer> canvas_;
    bool quit_ = false;
    bool paused_ = false;  // the director is paused by the window
    bool hidden_ = false;  // minimised or hidden: nothing to show
    bool mouseDown_ = false;
    uint64_t framesShown_ = 0;
    std::map<int64_t, int> fingers_;  // SDL finger id -> touch id
    NoticeBoard notices_;
    engine::RefPtr<engine::Font> noticeFont_;
    bool noticeFontTried_ = false;
    std::map<std::pair<NoticeStyle, std::string>, SDL_Texture*> noticeTextures_;
};

}  // namespace desktop
