/*
 * Runs the game in an SDL window: the director's frames land in a software canvas, which is copied
 * to a texture and stretched over the window, with notices drawn on top. open must succeed before
 * run, which uses the window, renderer, texture and canvas made there. Each pass of run handles
 * the queued events, steps the director, presents unless the window is hidden, then waits for the
 * next deadline. Input reaches the director as touches and back presses, and window events change
 * its frame size or pause it. Window events and close end the loop by setting quit_.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Trace.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/render/Font.h"
#include "engine/render/SoftwareRenderer.h"
#include "hosts/desktop/PresenterChoice.h"

namespace desktop {

namespace {

// Succeeds only when the number takes up the whole text: "12" passes, while "12x", " 12", an empty
// text and values beyond 64 bits fail.
bool parseNumber(const char* text, int64_t& out) {
    const char* end = text + std::char_traits<char>::length(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

/// The GL_RENDERER string of a GL renderer SDL made (its context is current), else empty.
std::string glRendererName(const std::string& sdlRendererName) {
    // A prefix test, so "opengles2" counts as well as "opengl". Other drivers have no GL context
    // to ask.
    if (sdlRendererName.rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

}  // namespace

// Options are written to out as they are met, so those before a bad one stay set when this returns
// false. A repeated option keeps its last value.
bool parseDesktopOptions(int argc, char** argv, DesktopOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves i onto the value, so the loop's own increment then steps past it. Whatever follows
        // is taken as the value, even another option: "--assets --seed" sets assets to "--seed".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--assets" || arg == "--writable") {
            const char* v = value();
            if (!v) return false;
            (arg == "--assets" ? out.assets : out.writable) = v;
        } else if (arg == "--seed" || arg == "--frames" || arg == "--back-at") {
            const char* v = value();
            int64_t n = 0;
            if (!v) return false;
            // Refusing negatives means the command line cannot ask for the endless run that a
            // negative frames value gives, and "--frames 0" runs no frame at all.
            if (!parseNumber(v, n) || n < 0) {
                error = arg + " wants a whole number, not '" + v + "'";
                return false;
            }
            if (arg == "--seed") {
                out.seed = uint64_t(n);
                out.seeded = true;
            } else if (arg == "--frames") {
                out.frames = n;
            } else {
                out.backAt = n;
            }
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

DesktopHost::DesktopHost(DesktopOptions options) : options_(std::move(options)) {}

// The message box hook holds the window pointer, so it is cleared first. Textures belong to the
// renderer and the renderer to the window, hence the order. The null checks cover an open that
// failed part way or was never called.
DesktopHost::~DesktopHost() {
    engine::setMessageBoxHook(nullptr);
    for (auto& entry : noticeTextures_) SDL_DestroyTexture(entry.second);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// A failed step logs SDL's reason and returns false, leaving whatever was already made for the
// destructor to release.
bool DesktopHost::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("desktop: no display: %s", SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow("Seamlark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        engine::log("desktop: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // The canvas keeps the design size; SDL stretches it to the window, smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A driver asked for by name (SDL_RENDER_DRIVER) is taken as it is. Otherwise a GL that
    // rasterizes on the CPU gives way to SDL's software renderer, which costs less there.
    auto presentInSoftware = [this] {
        // SDL's software renderer draws into the window's framebuffer, which SDL would otherwise
        // keep in a texture of a GL renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    };
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        SDL_RendererInfo info{};
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
            engine::log("desktop: presenting through %s (SDL_RENDER_DRIVER asks for %s)", info.name, asked);
    } else if (!hasGpuDevice()) {
        renderer_ = presentInSoftware();
        if (renderer_) engine::log("%s", presenterWithoutGpu().logLine.c_str());
    } else if ((renderer_ = SDL_CreateRenderer(window_, -1, 0))) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        const std::string name = info.name ? info.name : "";
        PresenterChoice choice =
            choosePresenter(name, (info.flags & SDL_RENDERER_ACCELERATED) != 0, glRendererName(name));
        // SDL's pick is judged only after it is made, because the GL renderer's name can be read
        // only from a live context. A window takes one renderer at a time, so the first is
        // destroyed before its replacement is created. If SDL already picked "software", there is
        // nothing to swap.
        if (choice.software && name != "software") {
            SDL_DestroyRenderer(renderer_);
            renderer_ = presentInSoftware();
        }
        if (renderer_) engine::log("%s", choice.logLine.c_str());
    }
    // The last resort for all three branches above, for instance when the driver asked for by name
    // cannot start. Only if this fails too does open give up.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        engine::log("desktop: cannot draw into the window: %s", SDL_GetError());
        return false;
    }
    // SDL reads the scale quality hint when a texture is created, so the hint has to be set before
    // this call. The texture has the canvas's size, not the window's, so resizing the window
    // changes only the stretch.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 options_.width, options_.height);
    if (!texture_) {
        engine::log("desktop: cannot make the screen texture: %s", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    canvas_ = std::make_unique<engine::SoftwareRenderer>(options_.width, options_.height);
    // The game's modal messages become the desktop's own message box over the window.
    engine::setMessageBoxHook([window = window_](const std::string& text, const std::string& title) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window);
    });
    // The director gets a plain pointer while canvas_ keeps ownership, so the canvas must stay
    // alive until run takes the sink away again.
    engine::Director::getInstance()->setFrameSink(canvas_.get());
    updateFrameSize();
    return true;
}

// Uses the same window coordinates as the mouse events, so touches and frame size agree. A zero
// width or height is ignored and the last good size stays.
void DesktopHost::updateFrameSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) engine::Director::getInstance()->setFrameSize(float(w), float(h));
}

int DesktopHost::run() {
    engine::Director* director = engine::Director::getInstance();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t deadline = SDL_GetPerformanceCounter();
    for (int64_t frame = 0; !quit_ && (options_.frames < 0 || frame < options_.frames); ++frame) {
        // Frames count from 0. The press is queued before the events are drained, so it is handled
        // ahead of this same frame's step.
        if (frame == options_.backAt) {
            // Through the window's own queue, as a key press comes.
            SDL_Event press{};
            press.type = SDL_KEYDOWN;
            press.key.keysym.sym = SDLK_ESCAPE;
            press.key.windowID = SDL_GetWindowID(window_);
            SDL_PushEvent(&press);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) break;
        director->mainLoop();
        if (!hidden_) present();

        // Pace to the frame interval; after a long stall start afresh instead of racing to catch up.
        const auto interval = uint64_t(director->getAnimationInterval() * double(frequency));
        // Each deadline builds on the last one rather than on the present time, so a frame that
        // ends 3 ms late shortens the next wait by 3 ms and the average rate holds.
        deadline += interval;
        const uint64_t now = SDL_GetPerformanceCounter();
        // Ticks become whole milliseconds, rounded down: at 1,000,000 ticks a second, 16,667 ticks
        // left give a 16 ms wait. A delay of up to a quarter second keeps the old deadline and is
        // made up by shorter waits.
        if (now < deadline) SDL_Delay(uint32_t((deadline - now) * 1000 / frequency));
        else if (now - deadline > frequency / 4) deadline = now;
    }
    director->setFrameSink(nullptr);
    return 0;
}

// The mouse is touch 0; each finger gets the smallest free id from 1 while it is down.
int DesktopHost::idForFinger(int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Without create, a finger that is not in the map gives -1. That happens when a notice took
    // its press, and the callers then drop its moves and its lift.
    if (!create) return -1;
    // With ids 1 and 3 in use this settles on 2, and the next finger after that gets 4.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& entry) { return entry.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

// The null rectangles stretch the whole canvas over the whole output. Notices come after that
// copy, so they lie on top and keep their own pixel size.
void DesktopHost::present() {
    SDL_UpdateTexture(texture_, nullptr, canvas_->pixels(), canvas_->strideBytes());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    drawNotices();
    SDL_RenderPresent(renderer_);
    ++framesShown_;
}

// Counts from SDL's start and runs on while the game is paused. Drawing and tapping notices both
// use it, so they agree on the time.
double DesktopHost::wallSeconds() { return double(SDL_GetTicks64()) / 1000.0; }

namespace {

// The top byte of fill is the box's opacity: 0xE0 is 224 of 255, about 88 percent.
struct NoticeLook {
    float textPixels;
    int padX, padY;
    uint32_t fill;  // ARGB
};

NoticeLook lookOf(NoticeStyle style) {
    return style == NoticeStyle::Card ? NoticeLook{34.f, 48, 30, 0xE0202830u} : NoticeLook{20.f, 16, 8, 0xC0202020u};
}

}  // namespace

// Pictures are cached by style and text and stay owned by the map until the destructor, so callers
// must not destroy them. A picture that could not be made is not cached, so it is tried again the
// next time the notice is drawn.
SDL_Texture* DesktopHost::noticeTexture(const Notice& notice) {
    const auto key = std::make_pair(notice.style, notice.text);
    if (auto it = noticeTextures_.find(key); it != noticeTextures_.end()) return it->second;
    // One try for the font (its failure is logged once): without it the notices stay log lines.
    if (!noticeFont_ && !noticeFontTried_) {
        noticeFontTried_ = true;
        noticeFont_ = engine::Font::create("GROBOLD");
    }
    if (!noticeFont_) return nullptr;
    // A plain box with white text: the text's coverage over the box's colour.
    const NoticeLook look = lookOf(notice.style);
    const engine::TextBitmap text = noticeFont_->render(notice.text, look.textPixels);
    // The margins count on both sides: a card whose text is 200 by 40 becomes a box of 296 by 100.
    const int w = text.width + 2 * look.padX, h = text.height + 2 * look.padY;
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), look.fill);
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            const uint32_t c = text.coverage[size_t(y) * size_t(text.width) + size_t(x)];
            uint32_t& p = pixels[size_t(y + look.padY) * size_t(w) + size_t(x + look.padX)];
            // Weighted average by coverage, rounded down: 0 keeps the box's value and 255 gives
            // the text's. Over a card's red of 32, coverage 128 gives (255 * 128 + 32 * 127) / 255
            // = 143.
            auto mix = [c](uint32_t under, uint32_t over) { return (over * c + under * (255 - c)) / 255; };
            // Alpha is mixed like the colours, so fully covered text pixels are opaque although
            // the box around them is translucent.
            p = (mix(p >> 24, 0xFF) << 24) | (mix((p >> 16) & 0xFF, 0xFF) << 16) | (mix((p >> 8) & 0xFF, 0xFF) << 8) |
                mix(p & 0xFF, 0xFF);
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        engine::log("desktop: cannot make a notice picture: %s", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * int(sizeof(uint32_t)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    noticeTextures_[key] = texture;
    return texture;
}

// Over the stretched canvas, in window pixels: a line centred near the bottom, a card centred.
void DesktopHost::drawNotices() {
    int windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &windowW, &windowH);
    for (const Notice& notice : notices_.visible(wallSeconds())) {
        SDL_Texture* texture = noticeTexture(notice);
        if (!texture) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const int y = notice.style == NoticeStyle::Card ? (windowH - h) / 2 : windowH - h - windowH / 12;
        const SDL_Rect at{(windowW - w) / 2, y, w, h};
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
    }
}

// Only raises the flag, which run checks. Called during the director's step, it still lets that
// frame be presented. Later calls return early, so the line is logged once.
void DesktopHost::close() {
    if (quit_) return;
    engine::log("desktop: the game asked to end; closing the window");
    quit_ = true;
}

// Asked on presses only. A press it takes sets neither mouseDown_ nor a finger id, so the matching
// moves and release are ignored too and the game sees no part of the tap.
bool DesktopHost::tapTakenByNotice() { return notices_.tap(wallSeconds()); }

// Losing the focus or the window pauses the game; frames keep being shown while the window
// can be seen (a paused game still draws), but not while it is minimised or hidden.
void DesktopHost::setPaused(bool paused) {
    // One user action can bring several window events, such as a focus loss and a minimise. Only a
    // real change passes, so the game's handlers run once for each.
    if (paused == paused_) return;
    paused_ = paused;
    engine::Director* director = engine::Director::getInstance();
    // The game's life-cycle handlers pause the director and the music; without a game, the
    // director alone.
    if (engine::Application::getInstance()) {
        if (paused) engine::Application::enterBackground();
        else engine::Application::enterForeground();
    } else if (paused) {
        director->pause();
    } else {
        director->resume();
    }
    engine::trace("host", paused ? "pause" : "resume");
}

void DesktopHost::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        hidden_ = true;
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateFrameSize();
        break;
    // Sets the flag directly instead of calling close, whose log line says the game asked to end.
    case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
    default:
        break;
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    using Entry = void (engine::Director::*)(const std::vector<int>&, const std::vector<engine::Vec2>&);
    engine::Director* director = engine::Director::getInstance();
    // Wraps one id and position in the vectors the director takes, so each call reports a single
    // touch.
    auto touch = [director](Entry phase, int id, float x, float y) { (director->*phase)({id}, {engine::Vec2(x, y)}); };
    int w = 0, h = 0;
    // Finger positions arrive as fractions of the window, unlike the mouse's, so they are scaled
    // by this size: x 0.25 in a window 1280 wide becomes 320.
    SDL_GetWindowSize(window_, &w, &h);
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        // Key repeats are skipped, so holding the key down counts as one back press.
        if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK))
            director->keyBack();
        break;
    }
    // Touch screens also send mouse events made from the touches; the touch events carry those.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        if (tapTakenByNotice()) break;
        mouseDown_ = true;
        touch(&engine::Director::touchesBegan, 0, float(event.button.x), float(event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        touch(&engine::Director::touchesMoved, 0, float(event.motion.x), float(event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only if its press was passed on, so the director gets no end without a
        // beginning.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        touch(&engine::Director::touchesEnded, 0, float(event.button.x), float(event.button.y));
        break;
    case SDL_FINGERDOWN:
        if (tapTakenByNotice()) break;
        touch(&engine::Director::touchesBegan, idForFinger(event.tfinger.fingerId, true), event.tfinger.x * w,
              event.tfinger.y * h);
        break;
    case SDL_FINGERMOTION:
        if (int id = idForFinger(event.tfinger.fingerId, false); id >= 0)
            touch(&engine::Director::touchesMoved, id, event.tfinger.x * w, event.tfinger.y * h);
        break;
    case SDL_FINGERUP:
        if (int id = idForFinger(event.tfinger.fingerId, false); id >= 0) {
            touch(&engine::Director::touchesEnded, id, event.tfinger.x * w, event.tfinger.y * h);
            // Erased only after the end is reported. This frees the id for the next finger that
            // comes down.
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    default:
        break;
    }
}

}  // namespace desktop
