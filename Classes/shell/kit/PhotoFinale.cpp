#include "shell/kit/PhotoFinale.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/platform/demoClass.h"

using namespace engine;

PhotoFinale::PhotoFinale(const PhotoFinaleConfig& config) : config_(config) {}

PhotoFinale::~PhotoFinale() = default;

void PhotoFinale::attach(Layer* sceneLayer, SettingPannel* overlay, ParticleSetup* particles) {
    layer_ = sceneLayer;
    overlay_ = overlay;
    particles_ = particles;
}

void PhotoFinale::capture() {
    if (!layer_ || captureState_ != 0) return;  // one photo per visit
    flash();
    if (overlay_) {
        overlay_->tabtool();
        overlay_->setPositionY(config_.overlayParkY);
    }
    captureState_ = 1;
    if (particles_) particles_->setVisible(false);
    takePhoto();
    capturing();
    openBook();
    if (particles_) {
        particles_->setVisible(true);
        particles_->ResetParticle(true, config_.particlePoint, config_.particleDelay);
    }
}

void PhotoFinale::flash() {
    flashSprite_ = Sprite::create(kFlashFile);
    flashSprite_->setPosition(Vec2(512.f, 384.f));
    flashSprite_->setOpacity(0);
    flashSprite_->setScale(config_.flashScale);
    layer_->addChild(flashSprite_, kFlashZ);
    // The camera sound starts as the flash begins to fade. Faded out, the flash hides: a
    // transparent sprite over the whole canvas would still be blended every frame under the book.
    flashSprite_->runAction(Spawn::create(
        Sequence::create(FadeIn::create(0.2f), FadeOut::create(0.3f), Hide::create(), nullptr),
        Sequence::create(DelayTime::create(0.3f), SoundAction::create(kCameraSound, 1.0f), nullptr), nullptr));
}

void PhotoFinale::takePhoto() {
    // The whole running scene: the engine scene that holds the layer, with all its children.
    Node* scene = layer_->getParent();
    capturedImage_ = PhotoCapture::take({scene ? scene : layer_});
    KeyValueStore::getInstance()->flush();
}

void PhotoFinale::capturing() {
    if (captureState_ == 1) {
        savePath_ = FileUtils::instance().getWritablePath() + PhotoCapture::kPhotoFile;
        photoSaved_ = PhotoCapture::save(capturedImage_.get(), PhotoCapture::kPhotoFile);
    } else if (captureState_ == 2) {
        ++photoCount_;
        // The next free number: an earlier design of the player is never overwritten.
        const std::string name = PhotoCapture::nextCopyName(config_.copyPattern);
        copyPath_ = FileUtils::instance().getWritablePath() + name;
        const bool copySaved = PhotoCapture::save(capturedImage_.get(), name);
        // The host shares "Image_Save.png": only when both files hold this photo.
        if (copySaved && photoSaved_) demoClass::Open_Share_Sheet();
        else engine::log("photo: share skipped, the photo was not saved");
    }
}

void PhotoFinale::openBook() {
    // The book shows the picture just taken, so it never shows a stale or missing file.
    book_ = Ph18_bookView::createWithPhoto(capturedImage_.get());
    if (config_.bookGlobal) *config_.bookGlobal = book_;
    if (!book_) return;
    book_->setScale(0.f);
    layer_->addChild(book_, config_.bookZ);
    book_->runAction(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0.f, 1.0f), nullptr));
}

bool PhotoFinale::watchSaveDesign(const Vec2& touchPoint) {
    if (captureState_ != 1 || !book_ || !book_->saveDesignButton) return false;
    if (!book_->saveDesignButton->getBoundingBox().containsPoint(touchPoint)) return false;
    if (config_.saveDesignSound) AudioEngine::getInstance()->playEffect(config_.saveDesignSound);
    captureState_ = 2;
    capturing();
    return true;
}
