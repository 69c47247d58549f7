// The plain scene an order's play button launches while the item's workshop is not built yet:
// the item's name as a visible title and the ways back to the shop a workshop offers. Its back
// key returns as every workshop's does (check_main_level 1, more-games shown, effects stopped,
// pop); its done button takes the photo and opens the design book, whose OK marks the
// customer's order done and pops back to the shop; the settings overlay's home control pops too.
//
// Timeline from creation: 1.0 s touch on; 1.5 s back key on; after the done button the book
// pops up 1 s later and takes touches 4 s after it was made.
#pragma once
#include <string>
#include <vector>

#include "hub/LaunchTable.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Label;
class Sprite;
}

class Ph18_bookView;

class StandInWorkshopScene : public SceneKit::Screen<StandInWorkshopScene> {
public:
    static constexpr SceneKit::SpriteRow kDone{"setting_next.png", {900, 110}, 2};

    /// The stand-in for `item` (Screen's own create() makes the belt's).
    static StandInWorkshopScene* create(LaunchTable::Item item);
    static engine::Scene* scene(LaunchTable::Item item);
    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    LaunchTable::Item item() const { return item_; }
    /// The class of the real first scene this one stands in for ("Ph6_beltView").
    const char* standsFor() const;
    engine::Label* title() const { return title_; }
    engine::Sprite* doneButton() const { return doneButton_; }

    /// The stand-ins' design book (the finale's book global).
    static Ph18_bookView* book;

private:
    void done();

    LaunchTable::Item item_ = LaunchTable::Item::Belt;
    engine::Label* title_ = nullptr;
    engine::Sprite* doneButton_ = nullptr;
    SceneKit::HitTable touchTable_;
};
