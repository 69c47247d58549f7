// The decoration stand (scene code 10104), the last scene of the cap and the muffler chains: the
// knitted item on a stand, eight sticker buttons in two columns and a hidden next button. The
// player drags one sticker at a time onto the item; on release a pixel-exact overlap test
// decides whether it stays where it was dropped or flies home. One sticker sits on the item at
// a time; once one does, the next button shows and leads to the photo finale and the design
// book (book12).
//
// Timeline from the start: 0.5 s the intro voice; 1.5 s back key on; touch on at 3.47 s (cap)
// or 2.17 s (muffler). After each drop touch is off 0.5 s. The next tap: the photo 1.0 s later,
// the book 1.0 s after the photo.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "shell/kit/DropStep.h"
#include "shell/kit/SceneKit.h"
#include "workshops/knitwear/KnitwearFinale.h"
#include "workshops/knitwear/KnitwearState.h"

namespace engine {
class Sprite;
}

class PH12_CAPSET : public SceneKit::Screen<PH12_CAPSET> {
public:
    static constexpr int kStickers = 8;
    static constexpr uint8_t kNextHidden = 0, kNextShown = 254;
    static constexpr float kFlyHome = 0.5f;
    static constexpr float kPickLift = 50.f, kDragLift = 150.f;
    static constexpr engine::Vec2 kParked{100000.f, 1000000.f};

    static constexpr PhotoFinaleConfig kFinale = finaleConfig(kStandFinale, &book12);
    static constexpr SceneKit::StartConfig kStart{
        .className = "PH12_CAPSET", .sceneCode = kStandFinale.sceneCode, .hideMoreButton = false,
        .settingsGlobal = &setting_capset1, .particleLayer = true, .particleZ = 100000,
        .touchDelay = SceneKit::kNever, .finale = &kFinale,
        .praise = {SceneKit::kLongPraise, 11, 0.f}, .refusal = {SceneKit::kRefusal, 4, 0.f}};

    /// One sticker: its picture, its button's centre, where it starts, where it flies home, its scale.
    struct StickerRow {
        const char* file;
        engine::Vec2 button, start, home, scale;
    };
    static const std::array<StickerRow, kStickers>& stickerRows();

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    /// Whether A and B overlap: their boxes, and with `pixelExact` their drawn pixels (the kit's
    /// shared routine, which reads back only the rectangle the two boxes share).
    bool isCollisionBetweenSpriteA(engine::Sprite* a, engine::Sprite* b, bool pixelExact);
    /// One-shot timer 1.0 s after the next tap: the photo.
    void capture(float dt);

    engine::Sprite* background = nullptr;
    engine::Sprite* stand = nullptr;
    engine::Sprite* garmentBase = nullptr;
    engine::Sprite* garmentOverlay = nullptr;
    std::array<engine::Sprite*, kStickers> stickerButtons{};
    std::array<engine::Sprite*, kStickers> stickers{};
    std::array<bool, kStickers> stickerPlaced{};
    engine::Sprite* nextButton = nullptr;
    /// The drop of a sticker: its probe and the pixel test against the item.
    std::unique_ptr<DropStep> drops;
    int stickerState = 0;
    bool praiseGiven = false;
    bool nextTapped = false;

private:
    void buildItem();
    bool anyPlaced() const;
    void tapNext();
    void pickFromButton(int k);
    void pickFromItem(int k);
    void drop();

    SceneKit::HitTable touchTable_;
};
