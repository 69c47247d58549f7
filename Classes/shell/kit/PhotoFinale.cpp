#include "shell/kit/PhotoFinale.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "shell/kit/SoundAction.h"
#include "shell/platform/demoClass.h"

using namespace engine;

PhotoFinale::PhotoFinale(const PhotoFinaleConfig& config) : config_(config) { writes_->finale = this; }

PhotoFinale::~PhotoFinale() { writes_->finale = nullptr; }

void PhotoFinale::attach(Layer* sceneLayer, SettingPannel* overlay, ParticleSetup* particles) {
    layer_ = sceneLayer;
    overlay_ = overlay;
    particles_ = particles;
    if (config_.prepareAtAttach) prepare();
}

// The flash and the book's pictures, decoded together now (on the shared pool) and held for the
// finale, so that the frame of the photo decodes nothing.
void PhotoFinale::prepare() {
    if (prepared()) return;
    std::vector<std::string> names = Ph18_bookView::pictures();
    names.push_back(kFlashFile);
    TextureCache* cache = TextureCache::getInstance();
    cache->preloadImages(names);
    prepared_.clear();
    for (const std::string& name : names)
        if (Texture2D* texture = cache->textureForKey(name)) prepared_.push_back(texture);
    // The picture the photo is drawn into.
    shot_ = RenderTexture::create(kPhotoWidth, kPhotoHeight);
}

void PhotoFinale::capture() {
    if (!layer_ || captureState_ != 0) return;  // one photo per visit
    prepare();
    flash();
    if (overlay_) {
        overlay_->tabtool();
        overlay_->setPositionY(config_.overlayParkY);
    }
    captureState_ = 1;
    if (particles_) particles_->setVisible(false);
    // The book is made from the prepared pictures before the photo empties the cache, and goes
    // over the scene once the photo is taken: it is in the scene from this frame on, never in the
    // picture.
    Ph18_bookView* book = Ph18_bookView::createAwaitingPhoto();
    takePhoto();
    capturing();
    openBook(book);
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
    // Drawn in place, not read back into a copy: the worker encodes the target's rows.
    shot_ = PhotoCapture::draw({scene ? scene : layer_}, shot_.get(), kPhotoWidth, kPhotoHeight);
    KeyValueStore::getInstance()->flush();
}

void PhotoFinale::capturing() {
    if (captureState_ == 1) {
        savePath_ = FileUtils::instance().getWritablePath() + PhotoCapture::kPhotoFile;
        writes_->photoPending = true;
        writes_->photoSaved = false;
        writes_->scene = layer_ ? layer_->describe() : std::string("?");
        PhotoCapture::saveLater(
            shot_, PhotoCapture::kPhotoFile,
            [writes = writes_](const PhotoCapture::Saved& saved) {
                writes->photoPending = false;
                writes->photoSaved = saved.ok;
                // "photo Ph3_frockView /…/Image_Save.png": the trace's count of finished finales.
                if (saved.ok) engine::trace("photo", writes->scene + " " + saved.path);
                if (writes->finale) writes->finale->photoWritten(saved.ok, saved.fromFile.get());
            },
            true);
    } else if (captureState_ == 2) {
        ++photoCount_;
        // A new file under the next free number: an earlier design of the player is never
        // overwritten. It is written after "Image_Save.png", so that one's fate is known by then.
        PhotoCapture::saveNewCopyLater(shot_, config_.copyPattern,
                                       [writes = writes_](const PhotoCapture::Saved& saved) {
                                           if (writes->finale) writes->finale->copyPath_ = saved.path;
                                           // The host shares "Image_Save.png": only when both files
                                           // hold this photo.
                                           if (saved.ok && writes->photoSaved) demoClass::Open_Share_Sheet();
                                           else engine::log("photo: share skipped, the photo was not saved");
                                       });
    }
}

Image* PhotoFinale::capturedImage() const {
    if (!capturedImage_ && shot_ && captureState_ != 0) capturedImage_ = shot_->getImage();
    return capturedImage_.get();
}

void PhotoFinale::photoWritten(bool ok, Image* fromFile) {
    if (!book_) return;
    // The file as written; when it could not be written (or read back), the picture just taken,
    // never whatever file lies under that name.
    if (ok && fromFile) {
        book_->showPhoto(fromFile);
    } else {
        engine::log("photo: the book shows the picture just taken, from memory");
        book_->showPhoto(capturedImage());
    }
}

void PhotoFinale::openBook(Ph18_bookView* book) {
    // The photo comes when its file is written (photoWritten); until then the book's frame is blank.
    book_ = book;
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
