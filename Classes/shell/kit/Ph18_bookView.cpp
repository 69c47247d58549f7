/*
 * Builds the page that closes an order and runs its short life. init makes the page, the rows and
 * the photo in that order, names the rows and starts a 4 s timer; until funGray fires, touches are
 * off and both buttons are grey. After that a press is matched against the two button boxes, with
 * saveDone_ and okDone_ as latches so that each button acts once. The photo comes either from the
 * file during init or later through showPhoto, into a sprite that may still be moving.
 */
#include "shell/kit/Ph18_bookView.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/GoogleAnalytics.h"
#include "shell/platform/Globals.h"
#include "shell/kit/HitTable.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace {

constexpr const char* kFont = "GROBOLD";
constexpr const char* kPage = "book_bg_iped.png";
constexpr const char* kPortraitFrame = "book_ch_panel.png";
constexpr const char* kOkGrey = "book_ok_gray.png";
constexpr const char* kSaveDesignGrey = "book_save_design_gray.png";
constexpr const char* kOk = "book_ok.png";
constexpr const char* kSaveDesign = "book_save_design.png";

// "book_ch%d.png" of the ordering customer.
std::string portraitName() {
    char name[32];
    std::snprintf(name, sizeof name, "book_ch%d.png", book_char);
    return name;
}
// The photo's final position, in the book's coordinates, because the photo is a child of the book
// and not of the page.
const Vec2 kPhotoRest(681.f, 499.f);

Texture2D* blankFrame() { return Texture2D::createSolid(1024, 768, Color4B(255, 255, 255, 255)); }

// namePosition is in the page's space and valuePosition in that of the name label, since each
// value hangs on its row's name.
struct RowLayout {
    Vec2 namePosition;
    Vec2 valuePosition;
    uint32_t span;  // values drawn are low .. low + span - 1
    int low;
};

// The ranges belong to the rows, not to the kinds.
constexpr RowLayout kRowLayout[Ph18_bookView::kRows] = {
    {{265.f, 317.f}, {128.f, 11.f}, 21, 70},
    {{266.f, 267.f}, {128.f, 14.f}, 21, 50},
    {{266.f, 213.f}, {128.f, 13.f}, 31, 40},
};

/// A white picture of the canvas size: what the book shows when it has no photo.

}  // namespace

// The blanks hold open a gap before the unit for the separate value label. An unknown kind, such
// as the 0 that getRandom answers when all are used, gives an empty text.
std::string Ph18_bookView::measureText(int kind, int row) {
    auto text = [](const char* name, int blanks) { return std::string(name) + std::string(blanks, ' ') + "CM"; };
    switch (kind) {
    case 1: return text("Arm Spread", 19);
    case 2: return text("Back Width", 19);
    case 3: return text("Bust Girth", 21);
    case 4: return text("Head Width", 19);
    case 5: return text("Height", row == 2 ? 28 : 27);
    default: return {};
    }
}

Ph18_bookView* Ph18_bookView::create() {
    return engine::createWith<Ph18_bookView>([](Ph18_bookView& book) { return book.init(); });
}

std::vector<std::string> Ph18_bookView::pictures() {
    std::vector<std::string> names = {kPage, kPortraitFrame, kOkGrey, kSaveDesignGrey, kOk, kSaveDesign};
    if (book_char > 0) names.push_back(portraitName());
    return names;
}

Ph18_bookView* Ph18_bookView::createAwaitingPhoto() {
    return engine::createWith<Ph18_bookView>([](Ph18_bookView& book) {
        // Must be set before init, which builds the photo sprite and chooses by this flag whether
        // to read the file.
        book.awaitingPhoto_ = true;
        return book.init();
    });
}

// A null or empty photo, or one that yields no texture, leaves the sprite as it is.
void Ph18_bookView::showPhoto(Image* photo) {
    if (!photoSprite_ || !photo || photo->empty()) return;
    // A new texture keeps the sprite's size and its running turn and shrink.
    if (Texture2D* texture = Texture2D::createWithImage(*photo)) photoSprite_->setTexture(texture);
}

bool Ph18_bookView::init() {
    if (!Layer::init()) return false;

    sendScreenHit("Ph18_bookView");
    demoClass::QivPromotion_ShowHomeScreenPopup(false);
    nameRow_ = saveDone_ = okDone_ = 0;
    demoClass::QivPromotion_HideMoreButton();
    setKeypadEnabled(false);
    setTouchEnabled(false);

    // buildRows hangs its labels on the page sprite, and check_name below writes into the labels
    // buildRows made, so this order matters.
    buildPage();
    buildRows();
    buildPhoto();
    scheduleOnce(schedule_selector(Ph18_bookView::funGray), 4.0f);
    // Each call names the next row, so kRows calls fill them all.
    for (int i = 0; i < kRows; ++i) check_name();
    return true;
}

void Ph18_bookView::buildPage() {
    pageSprite_ = Sprite::create(kPage);
    pageSprite_->setPosition(Vec2(512.f, 384.f));
    pageSprite_->setScale(1.f, 1.f);
    addChild(pageSprite_, 1);

    portraitFrame_ = Sprite::create(kPortraitFrame);
    portraitFrame_->setPosition(Vec2(352.f, 551.f));
    addChild(portraitFrame_, 1);

    // With book_char at 0 or below there is no portrait, portraitSprite_ stays null and no order
    // is marked.
    if (book_char > 0) {
        portraitSprite_ = Sprite::create(portraitName());
        portraitSprite_->setPosition(Vec2(352.f, 551.f));
        addChild(portraitSprite_, 1);
        markOrderDone();
    }

    okButton_ = Sprite::create(kOkGrey);
    okButton_->setPosition(Vec2(352.f, 186.f));
    addChild(okButton_, 1);

    saveDesignButton = Sprite::create(kSaveDesignGrey);
    saveDesignButton->setPosition(Vec2(724.f, 343.f));
    addChild(saveDesignButton, 1);

    saveDesignLabel_ = Label::create("Save Design", kFont, 28);
    saveDesignLabel_->setColor(Color3B(255, 255, 255));
    saveDesignLabel_->setRotation(-6.f);
    saveDesignLabel_->setPosition(Vec2(94.f, 47.f));
    saveDesignButton->addChild(saveDesignLabel_);
}

// The moment the book exists the order counts as done, whichever way the player leaves.
void Ph18_bookView::markOrderDone() {
    switch (book_char) {
    case 1: char1book = true; break;
    case 2: char2book = true; break;
    case 3: char3book = true; break;
    case 4: char4book = true; break;
    default: break;
    }
}

void Ph18_bookView::buildRows() {
    for (int row = 0; row < kRows; ++row) {
        const RowLayout& layout = kRowLayout[row];
        Label* name = Label::create("", kFont, 15);
        name->setColor(Color3B(255, 0, 0));
        name->setPosition(layout.namePosition);
        pageSprite_->addChild(name);
        measureNameLabels_[row] = name;

        char value[16];
        // For the first row a random 47 gives 47 % 21 = 5, and 5 + 70 = 75; that row's values run
        // from 70 to 90.
        std::snprintf(value, sizeof value, "%d", int(engine::arc4random() % layout.span) + layout.low);
        Label* number = Label::create(value, kFont, 25);
        number->setColor(Color3B(0, 0, 255));
        number->setPosition(layout.valuePosition);
        name->addChild(number);
        measureValueLabels_[row] = number;
    }
}

void Ph18_bookView::buildPhoto() {
    Texture2D* texture = nullptr;
    if (awaitingPhoto_) {
        // The photo's place and size, with nothing drawn in it until showPhoto.
        photoSprite_ = Sprite::create();
        // Gives the sprite the canvas size that the scale factors below are reckoned from, as it
        // has no texture to take one from.
        photoSprite_->setTextureRect(Rect(0.f, 0.f, 1024.f, 768.f));
    } else {
        // Read the file itself, not through the texture cache: a cached texture of that name could
        // be an earlier photo.
        const std::string path = FileUtils::instance().getWritablePath() + PhotoCapture::kPhotoFile;
        if (Image* image = Image::createWithFile(path)) texture = Texture2D::createWithImage(*image);
        if (!texture) engine::log("Ph18_bookView: no photo in %s; the book shows a blank frame", path.c_str());
    }
    if (!photoSprite_) photoSprite_ = Sprite::createWithTexture(texture ? texture : blankFrame());
    photoSprite_->setPosition(Vec2(512.f, 384.f));
    photoSprite_->setScale(0.9f, 0.9f);
    addChild(photoSprite_, kPhotoZ);

    // Two turns while it shrinks into its place on the page, both after 1 s.
    photoSprite_->runAction(Sequence::create(
        DelayTime::create(1.0f), Repeat::create(RotateBy::create(0.333f, 360.f), 2), nullptr));
    // A separate action, so it runs alongside the turns: these last 0.666 s, the shrink 0.6 s. A
    // 1024 x 768 photo ends about 297 x 200 units in size, well before the buttons wake at 4 s.
    photoSprite_->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(MoveTo::create(0.6f, kPhotoRest), ScaleTo::create(0.6f, 0.29f, 0.26f), nullptr), nullptr));
}

// Draws until it meets a kind not yet in drawnKinds_: with 3 and 5 taken, another 3 goes round
// again and a 2 is stored and returned. The count test must come before the search, since with all
// five taken no draw could end the loop.
int Ph18_bookView::getRandom() {
    for (;;) {
        const int kind = int(engine::arc4random() % kKinds) + 1;
        engine::log("rand no is %d", kind);
        if (drawnCount_ >= kKinds) return 0;
        bool drawn = false;
        for (int i = 0; i < drawnCount_; ++i) drawn = drawn || drawnKinds_[i] == kind;
        if (!drawn) {
            drawnKinds_[drawnCount_++] = kind;
            return kind;
        }
    }
}

// nameRow_ counts from 1 and the arrays from 0. Calls past the last row draw no kind and change no
// label.
void Ph18_bookView::check_name() {
    ++nameRow_;
    if (nameRow_ > kRows) return;
    const int row = nameRow_ - 1;
    measureNameLabels_[row]->setString(measureText(getRandom(), row));
}

void Ph18_bookView::funGray(float) {
    setTouchEnabled(true);
    TextureCache* cache = TextureCache::getInstance();
    saveDesignButton->setTexture(cache->addImage(kSaveDesign));
    okButton_->setTexture(cache->addImage(kOk));
}

// Ends at scale 1, the size at which the buttons are built, so a pulse leaves no lasting change.
void Ph18_bookView::pressPulse(Sprite* button) {
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f), nullptr));
}

void Ph18_bookView::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    SceneKit::keepTouch(*this, touches, touchPoint_);
    AudioEngine* audio = AudioEngine::getInstance();
    // Saving itself is the workshop's doing: it has seen the same touch.
    if (saveDesignButton->getBoundingBox().containsPoint(touchPoint_) && saveDone_ == 0 && okDone_ != 1) {
        saveDesignButton->setOpacity(100);
        saveDesignLabel_->setOpacity(100);
        audio->playEffect(kTapSound);
        saveDone_ = 1;
        pressPulse(saveDesignButton);
    }
    // okDone_ keeps a second tap from popping another scene while this one is leaving; it also
    // shuts off saving above.
    if (okButton_->getBoundingBox().containsPoint(touchPoint_) && okDone_ == 0) {
        okButton_->setOpacity(100);
        fullads = false;
        audio->playEffect(kTapSound);
        okDone_ = 1;
        pressPulse(okButton_);
        SceneSwitch::popScene();
        demoClass::QivPromotion_ShowMoreButton();
    }
}

void Ph18_bookView::onTouchesMoved(const std::vector<Touch*>& touches) { SceneKit::keepTouch(*this, touches, touchPoint_); }

void Ph18_bookView::onTouchesEnded(const std::vector<Touch*>& touches) {
    SceneKit::keepTouch(*this, touches, touchPoint_);
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
}

void Ph18_bookView::keyBackClicked() {
    check_main_level = 1;
    demoClass::QivPromotion_ShowMoreButton();
    AudioEngine::getInstance()->stopAllEffects();
}
