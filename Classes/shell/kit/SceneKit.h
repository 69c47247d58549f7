// The one form of every game screen (the hub, the night, each workshop step and side game).
//
//   // Timeline from creation: 0.0 s intro voice ... 1.0 s touch on; 1.5 s back key on.
//   class Ph3_frockView : public SceneKit::Screen<Ph3_frockView> {   // create() and scene()
//   public:
//       static constexpr SceneKit::StartConfig kStart{
//           .className = "Ph3_frockView", .sceneCode = 3,
//           .settingsGlobal = &setting_frok, .particleLayer = true, .particleGlobal = &particle3,
//           .intro = {"LET'S MAKE A SKIRT .mp3", 0.5f, 2.0f},
//           .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .squeezePoll = false,
//           .touchDelay = 1.0f, .finale = &kFinale};
//       static constexpr SceneKit::SpriteRow kBackground{"p3_bg.png", {512, 384}, 0};
//       bool init() override {
//           if (!beginScene(kStart)) return false;      // hit, popup off, which_level, more-games
//                                                       // hidden, overlays, back key and touch off
//           background_ = SceneKit::placeSprite(this, kBackground);
//           ... the content, from constant rows ...
//           finishScene(background_);                   // intro voice, narrowing, squeeze poll,
//           return true;                                // back key and touch timers
//       }
//       void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
//           if (!keepTouchPoint(touches)) return;
//           touchTable_.dispatch(touchPoint);           // an ordered HitTable built in init
//       }
//   };
//
// The class declares no constructor (members start from their initialisers). Its back key is
// leaveByBackKey() unless it overrides keyBackClicked; voices go through correctAppreciationVocal
// / wrongAppreciationVocal with the lists of its StartConfig; its photo finale (when its
// StartConfig names one) is finale().
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}

class HintAnimation;
class ParticleSetup;
class PhotoFinale;
struct PhotoFinaleConfig;
class SettingPannel;
class SoundAction;

namespace SceneKit {

/// The window against the 1024 x 768 design canvas (x: width / 1024, y: height / 768); both are
/// 1 on the fixed canvas. The round shapes scale by their mean.
struct DesignFactors {
    float x = 1.f, y = 1.f;
    float mean() const { return (x + y) / 2.f; }
    /// A point of the design canvas on the window, axis by axis.
    engine::Vec2 point(engine::Vec2 design) const { return {design.x * x, design.y * y}; }
};
DesignFactors designFactors();

/// A scene holding `layer` (an empty scene when the layer could not be made).
engine::Scene* sceneWith(engine::Node* layer);

/// The sound switch's two ends for the music: on resumes it with music and effects at full
/// volume; off pauses it at volume 0 (what happens to the effects is the caller's business).
void musicOn();
void musicOff();

// --- the touch

/// The first touch of the set in `node`'s space, kept in `point`; false (point unchanged) for an
/// empty set. Every screen and overlay keeps its touches through this.
bool keepTouch(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2& point);

/// Whether the point lies in the node's bounding box (edges included). A null node, or one at
/// scale 0 (its box is empty), holds no point.
bool inBox(const engine::Node* node, const engine::Vec2& point);

/// One named target of a touch: `holds` tests the point; `act` (may be empty) answers it.
struct HitTarget {
    const char* name;
    std::function<bool(const engine::Vec2&)> holds;
    std::function<void()> act;
    /// After acting, the later targets are tested too (the dispatch goes on).
    bool passOn = false;
};

/// A touch's targets in dispatch order: the first that holds acts and ends the dispatch.
class HitTable {
public:
    HitTable() = default;
    HitTable(std::initializer_list<HitTarget> targets) : targets_(targets) {}
    /// A table whose rows are partly generated (one target per customer, per decoration, ...).
    explicit HitTable(std::vector<HitTarget> targets) : targets_(std::move(targets)) {}
    /// Answers the name of the target that ended the dispatch (or the last one that acted, when
    /// every target that held passed on), null when none held.
    const char* dispatch(const engine::Vec2& point) const;
    void add(HitTarget target) { targets_.push_back(std::move(target)); }
    const std::vector<HitTarget>& targets() const { return targets_; }

private:
    std::vector<HitTarget> targets_;
};

// --- constant rows

/// One sprite of a step: its picture, position (design units), z, scale, opacity, anchor and
/// rotation (degrees, clockwise).
struct SpriteRow {
    const char* file;
    engine::Vec2 position;
    int z = 0;
    engine::Vec2 scale{1.f, 1.f};
    uint8_t opacity = 255;
    engine::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0.f;
};
/// Makes the row's sprite (the position and the scale through the design factors, axis by axis)
/// and adds it to `parent` at the row's z.
engine::Sprite* placeSprite(engine::Node* parent, const SpriteRow& row);

/// A numbered asset name: `pattern` ("ph10_obj%d.png") with `n` for its one "%d".
std::string numbered(const char* pattern, int n);
/// The same for a name of two numbers ("cap_%d_p%d.png"): `a` for the first "%d", `b` for the second.
std::string numbered(const char* pattern, int a, int b);

/// Shows another picture on the sprite (through the texture cache); the sprite keeps its place,
/// size and z.
void retexture(engine::Sprite* sprite, const std::string& file);

/// One entry of a timeline: a one-shot timer `at` seconds after it is armed.
struct TimedCall {
    float at;
    engine::SelSchedule call;
};
/// Arms each row's one-shot timer on `target`.
void armTimeline(engine::Node* target, std::span<const TimedCall> rows);

// --- the scene start

/// One voice list: a clip is drawn with arc4random() % modulo (modulo 0: the list's size; a
/// draw past the list plays nothing). Gate: after a clip the gate stays shut gateSeconds
/// (0: no gate at all).
struct VoiceList {
    std::span<const char* const> clips;
    uint32_t modulo = 0;
    float gateSeconds = 3.f;
};

/// The praise lists: five clips, and ten; the refusal list.
inline constexpr const char* kShortPraise[] = {"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3",
                                               "TERRIFIC .mp3"};
inline constexpr const char* kLongPraise[] = {"AMAZING .mp3",   "AWESOME .mp3",      "BEAUTIFUL.mp3",
                                              "COOL .mp3",      "FANTASTIC .mp3",    "LOVLY .mp3",
                                              "TERRIFIC .mp3",  "SO PREETY .mp3",    "GREAT CHOICE .mp3",
                                              "MARVELOUS .mp3"};
inline constexpr const char* kRefusal[] = {"NO.mp3"};

/// The layer narrowing at the end of the initialiser.
struct Narrowing {
    float layerScaleX = 0.8f;        ///< 0.8 or 0.85
    float backgroundScaleX = 1.3f;   ///< times the window's x factor
    float overlayShiftX = 100.f;     ///< the overlay moves to (-shift, 0)
};

/// The instruction voice: after `delay`, a SoundAction of `clip` lasting `seconds`.
struct IntroVoice {
    const char* clip = nullptr;  ///< null: none
    float delay = 0.f;
    float seconds = 0.f;
};

constexpr float kBackKeyDelay = 1.5f;
constexpr float kSqueezeSeconds = 0.5f;
constexpr int kNoSceneCode = -1;
constexpr float kNever = -1.f;

/// How the banner fitting follows the host's squeeze value.
struct Squeeze {
    /// Anchor at the bottom edge for a negative value (else always the top edge).
    bool anchorBySign = true;
    /// Take the whole-number part of the value.
    bool wholePercent = false;
    /// Log "My Scaleing Done %f".
    bool logLine = true;
};

/// Everything a screen's start and its overlays take, with the common defaults.
struct StartConfig {
    /// The class name: the hit sends "ZQ_" + it; null sends no hit.
    const char* className = nullptr;
    /// Stored in which_level; kNoSceneCode stores nothing.
    int sceneCode = kNoSceneCode;
    /// Most scenes hide the host's more-games button at start and turn its home-screen popup off.
    bool hideMoreButton = true;
    bool homePopupOff = true;

    /// The settings overlay (created unless `settingsOverlay` is false), kept in the scene's
    /// global when one is given, added at `settingsZ`.
    bool settingsOverlay = true;
    SettingPannel** settingsGlobal = nullptr;
    int settingsZ = 100;
    /// The particle layer, kept in the scene's global when one is given.
    bool particleLayer = false;
    ParticleSetup** particleGlobal = nullptr;
    int particleZ = 50;
    /// The hint layer.
    bool hintLayer = false;
    int hintZ = 60;

    // After the content (finishScene):
    IntroVoice intro{};
    std::optional<Narrowing> narrowing{};
    /// ScaleMyView every frame, holding the layer's horizontal scale (the narrowing's, else 1).
    bool squeezePoll = true;
    Squeeze squeeze{};
    /// set_touch_key_pad after this long; kNever: the scene turns its back key on itself.
    float backKeyDelay = kBackKeyDelay;
    /// starttouch after this long (0: at once); kNever: the scene turns touch on itself.
    float touchDelay = 1.0f;

    /// The photo finale's constants (null: the screen takes no photo).
    const PhotoFinaleConfig* finale = nullptr;
    VoiceList praise{kShortPraise, 0, 3.f};
    VoiceList refusal{kRefusal, 0, 1.f};
};

}  // namespace SceneKit

/// The shared behaviour of every game screen; scenes derive from SceneKit::Screen<T>.
class GameScreen : public engine::Layer {
public:
    ~GameScreen() override;

    /// The back key of a workshop: check_main_level = 1, more-games shown, effects stopped, pop.
    void keyBackClicked() override { leaveByBackKey(); }
    void leaveByBackKey();

    // Timer callbacks (schedule_selector) shared by the screens.
    /// Back key on.
    void set_touch_key_pad(float dt);
    /// Touch on.
    void starttouch(float dt);
    /// Re-opens the voice gate.
    void voiceCut(float dt);
    /// The banner fitting, polled every frame: on the host's request it anchors the layer at the
    /// middle of its top edge (bottom edge for a negative value), scales it in 0.5 s to the kept
    /// horizontal scale and |ScalePixels| / 100 vertically, clears the request and logs
    /// "My Scaleing Done %f".
    void ScaleMyView(float dt);
    /// The same at once, without the animation.
    void ScaleMyView_Init();

    /// Stops the intro voice alone: its sequence on the layer (tagged kIntroTag) and its clip,
    /// leaving every other action of the layer (a view squeeze, say) running.
    void stopIntroVoice();
    static constexpr int kIntroTag = 0x1a7a0;

    /// Plays one clip of the praise list through the gate; keeps its id in voiceEffectId.
    void correctAppreciationVocal();
    void wrongAppreciationVocal();

    /// The first touch of the set in the layer's space, kept in touchPoint; false for no touch.
    bool keepTouchPoint(const std::vector<engine::Touch*>& touches);
    /// The photo finale's save-design watch at touchPoint (see PhotoFinale); true when taken.
    bool watchSaveDesign();

    SettingPannel* overlay() const { return overlay_; }
    ParticleSetup* particles() const { return particles_; }
    HintAnimation* hints() const { return hints_; }
    PhotoFinale* finale() const { return finale_.get(); }
    const SceneKit::StartConfig& startConfig() const { return start_; }

    engine::Vec2 touchPoint;
    int voiceReady = 1;
    unsigned int voiceEffectId = 0;

protected:
    GameScreen();

    /// The common start, before the content: the layer's init, the hit, the host's home-screen
    /// popup off, which_level, the more-games button hidden, the settings overlay, voiceReady 1,
    /// back key and touch off, the particle and hint layers, the photo finale attached. False
    /// when the layer's own init fails.
    bool beginScene(const SceneKit::StartConfig& start);
    /// The common end, after the content: the intro voice, the narrowing (background may be
    /// null), the view-squeeze poll, the back-key and touch timers.
    void finishScene(engine::Node* background = nullptr);

private:
    void playGated(const SceneKit::VoiceList& list);
    /// The banner fitting's one step: animated (ScaleMyView) or at once (ScaleMyView_Init).
    void squeezeOnRequest(bool animated);

    SceneKit::StartConfig start_;
    engine::RefPtr<SoundAction> introVoice_;  // the intro's sound action, for its clip's id
    float squeezeScaleX_ = 1.f;
    SettingPannel* overlay_ = nullptr;  // children of the layer
    ParticleSetup* particles_ = nullptr;
    HintAnimation* hints_ = nullptr;
    std::unique_ptr<PhotoFinale> finale_;
};

namespace SceneKit {

/// The factory pair of a screen: `create()` (the screen allocated with its members at their
/// start values, initialised inside the call, autoreleased; null when init fails) and `scene()`
/// (a new engine scene holding one new screen). Game screens derive from Screen<T>; overlays and
/// helper layers from Screen<T, engine::Layer>.
template <class T, class Base = GameScreen>
class Screen : public Base {
public:
    static T* create() { return engine::create<T>(); }
    static engine::Scene* scene() { return sceneWith(create()); }

protected:
    Screen() = default;
};

}  // namespace SceneKit
