// The design book that closes an order: the ordering customer's portrait, the photo just taken,
// three random body measurements, a save-design button and an OK button. A workshop's photo
// finale creates it over its own content (it is a child of the workshop's layer, never a scene).
//
// Creating it marks the customer's order done, so every later way back to the hub serves that
// customer. Its buttons stay grey for 4 s, during which it ignores touches; OK then pops the
// workshop back to the hub. Saving the numbered copy is the creating workshop's business (it
// watches saveDesignButton), the book only dims and pulses the button.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace engine {
class Image;
class Label;
class Sprite;
class Texture2D;
}

class Ph18_bookView : public engine::Layer {
public:
    static constexpr const char* kTapSound = "tap button.mp3";
    static constexpr int kRows = 3;
    static constexpr int kKinds = 5;
    static constexpr int kPhotoZ = 101;

    /// Reads the photo from "Image_Save.png" in the writable folder (a blank frame when the file
    /// cannot be read). Null when the layer's own initialisation fails.
    static Ph18_bookView* create();
    /// The pictures a book made now shows (its page, the portrait of `book_char`, its buttons
    /// grey and in colour), so that its maker can have them decoded before it is needed.
    static std::vector<std::string> pictures();
    /// A book whose photo is still being written: its photo's place shows nothing until showPhoto.
    static Ph18_bookView* createAwaitingPhoto();
    /// Shows `photo` in the photo's frame (its size and motion kept).
    void showPhoto(engine::Image* photo);
    bool init() override;

    /// Names the next measurement row (three calls name rows 1 to 3).
    void check_name();
    /// A measure kind 1 to 5 not drawn yet in this book; 0 once all five were drawn.
    int getRandom();
    /// The 4 s gate: touch on, buttons in colour.
    void funGray(float dt);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    /// Read by the creating workshop, in the book's own coordinates.
    engine::Sprite* saveDesignButton = nullptr;

    engine::Sprite* okButton() const { return okButton_; }
    engine::Sprite* photoSprite() const { return photoSprite_; }
    engine::Sprite* portraitSprite() const { return portraitSprite_; }
    engine::Label* saveDesignLabel() const { return saveDesignLabel_; }
    engine::Label* measureNameLabel(int row) const { return measureNameLabels_[row]; }
    engine::Label* measureValueLabel(int row) const { return measureValueLabels_[row]; }
    int saveDone() const { return saveDone_; }
    int okDone() const { return okDone_; }

    /// A row's name text for a kind (rows 0 and 1 share one; row 2's height has one blank more).
    static std::string measureText(int kind, int row);

protected:
    Ph18_bookView() = default;
    friend struct engine::Construct;

private:
    void buildPage();
    void buildRows();
    void buildPhoto();
    void markOrderDone();
    void pressPulse(engine::Sprite* button);

    bool awaitingPhoto_ = false;  // the photo comes later, through showPhoto
    engine::Vec2 touchPoint_;
    engine::Sprite* pageSprite_ = nullptr;  // children of the book
    engine::Sprite* portraitFrame_ = nullptr;
    engine::Sprite* portraitSprite_ = nullptr;
    engine::Sprite* okButton_ = nullptr;
    engine::Label* saveDesignLabel_ = nullptr;
    std::array<engine::Label*, kRows> measureNameLabels_{};
    std::array<engine::Label*, kRows> measureValueLabels_{};
    engine::Sprite* photoSprite_ = nullptr;
    int nameRow_ = 0;
    std::array<int, kKinds> drawnKinds_{};
    int drawnCount_ = 0;
    int saveDone_ = 0;
    int okDone_ = 0;
};
