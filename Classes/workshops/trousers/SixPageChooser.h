// The six-page chooser both scenes at the head of the trousers chain are built on: six paper
// pages fly in from the sides to a grid of three by two, each showing one picture; one tap on a
// page settles the choice and ends the step (the trousers chain brings the next one). What the
// two choosers differ in is their ChooserConfig.
//
// Timeline from creation: 0.5 s the intro voice; 1.0 s touch on; 1.5 s back key on; the pages
// are at rest 1.8 s after the start. A tap on a page: its sound, the choice stored, the
// tool-done burst 100 units below it, the page wiggling, touch off and the step ended (the
// chain's row says how long before the next step comes in).
#pragma once
#include <array>

#include "shell/kit/SceneKit.h"

namespace engine {
class Sprite;
}

struct ChooserConfig {
    SceneKit::StartConfig start;
    /// The picture on page i ("%d" filled with i).
    const char* pictureFormat;
    /// The intro voice: after 0.5 s, each clip for its time (the second may be null).
    const char* voice1;
    float voice1Seconds;
    const char* voice2;
    float voice2Seconds;
    /// All sound effects still playing are stopped at the start (the second chooser).
    bool stopEffectsAtStart;
    /// The pictures are tinted with the fabric chosen before, and R, G, B set to it.
    bool tintWithFabric;
    /// The tap stores the page in check_cloth_main_paint too (the style).
    bool storesStyle;
    /// The voices and the scene's actions stop as the next step comes in (the first chooser).
    bool quietAtHandOver;
};

/// The colour of fabric 1 to 6 (the fabric table); false for any other number.
bool fabricColour(int fabric, engine::Color3B& colour);

/// The scenes derive from SceneKit::Screen<T, SixPageChooser>.
class SixPageChooser : public GameScreen {
public:
    static constexpr float kScalX = 0.8f;
    static constexpr engine::Vec2 kPageAnchor{0.45f, 0.98f};
    static constexpr engine::Vec2 kPicturePlace{77.f, 120.f};
    struct PageRow {
        engine::Vec2 start, place;
        float swing, rock1, rock2;
    };
    static constexpr PageRow kPages[6] = {
        {{-500, 663}, {225, 663}, 30, -5, 5},  {{-300, 663}, {547, 663}, 30, -5, 5},
        {{-100, 663}, {827, 663}, 30, -5, 5},  {{1100, 400}, {229, 400}, -30, 5, -5},
        {{1300, 400}, {547, 400}, -30, 5, -5}, {{1500, 400}, {827, 400}, -30, 5, -5},
    };

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void leaveStep() override;

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, 7> pages{};        // 1 to 6
    std::array<engine::Sprite*, 7> page_items{};   // 1 to 6

protected:
    SixPageChooser() = default;
    bool initChooser(const ChooserConfig& config);
    void pick(int page);

    const ChooserConfig* config_ = nullptr;
    SceneKit::HitTable touchTable_;
};
