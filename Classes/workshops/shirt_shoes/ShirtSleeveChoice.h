// Choosing the sleeve to stitch, as both stitching scenes of the shirt play it: a dish with a
// needle on it waits at the right edge; a tap on the dish gives the needle to the finger (it rides
// 100 above it), and the needle dropped on a sleeve's armhole mark (its pixels on the mark's)
// chooses that sleeve. Let go anywhere else, the needle goes back on the dish.
//
// The first sleeve's scene brings the dish in as it starts, offers both sleeves and stores the one
// chosen (Is_Sleev_L for the mark at (675, 501) on the sleeve on the right of the screen, Is_Sleev_R
// for the one at (400, 501)); the second sleeve's brings the dish in after its threading and offers
// only the sleeve still to stitch (secondSleeveChoice()).
#pragma once
#include <functional>

#include "engine/base/Math.h"
#include "shell/kit/DragTable.h"

namespace engine {
class Sprite;
}
class GameScreen;

struct SleeveChoiceDef {
    /// The dish slides in as the scene starts (else at bringDish()).
    bool dishAtStart = true;
    /// Both marks are offered and the drop stores the sleeve chosen (else only the mark of the
    /// sleeve the first board left is offered, and nothing is stored).
    bool firstSleeve = true;
};
SleeveChoiceDef defaultSleeveChoiceDef();
SleeveChoiceDef secondSleeveChoice();

class ShirtSleeveChoice {
public:
    static constexpr engine::Vec2 kParked{9430.f, 333.f};
    static constexpr engine::Vec2 kDishPlace{943.f, 333.f};
    static constexpr engine::Vec2 kNeedleLift{0.f, 100.f};

    /// Makes the dish, its needle, the finger's needle and the two marks on `screen`.
    ShirtSleeveChoice(GameScreen* screen, const SleeveChoiceDef& def);

    /// The drag of the needle from the dish, for the scene's drag table.
    SceneKit::DragRow dragRow();
    /// The dish slides in (0.2 s, then 1 s) and its needle pulses.
    void bringDish();

    /// Called once the needle is dropped on a mark.
    std::function<void()> onDrop;

    engine::Sprite* needleDish = nullptr;  // children of the screen (the dish needle of the dish)
    engine::Sprite* dishNeedle = nullptr;
    engine::Sprite* dragNeedle = nullptr;
    engine::Sprite* sleeveHintR = nullptr;  // over the sleeve on the left of the screen
    engine::Sprite* sleeveHintL = nullptr;  // over the sleeve on the right of the screen
    bool sleeveChoiceOpen = true;
    int needleInHand = 0;

private:
    engine::Node* pick(const engine::Vec2& point);
    /// The mark the dish tap offers in the second sleeve's scene (null: none).
    engine::Sprite* offeredHint() const;
    void showHints(bool visible);
    bool over(engine::Sprite* hint) const;
    void drop(bool rightOfScreen);
    void putBack();
    void pulse(engine::Sprite* sprite);

    GameScreen* screen_;
    SleeveChoiceDef def_;
};
