// The photo finale every workshop chain ends with, written once: `capture` flashes the screen,
// renders the running scene into a 1024 x 768 picture, saves it as the photo file (PhotoCapture) and opens the
// design book over the scene; `capturing` saves by state. While the book is up the workshop hands
// each touch to `watchSaveDesign`: a touch on the book's save-design button saves one numbered
// copy and opens the host's share sheet, at most once per visit.
//
// A workshop owns one PhotoFinale, states its own constants in a PhotoFinaleConfig, attaches
// its layer, overlay and particle layer once, and from its own `capture` timer does what is its
// own (its next button, its touch) and then calls PhotoFinale::capture(). The skirt, say:
//
//   PhotoFinale finale_{{.bookGlobal = &book3, .bookZ = 100, .copyPattern = "Photo_click3_%d.png",
//                        .overlayParkY = 20000.f, .particleDelay = 0.5f}};
//   init:          finale_.attach(this, setting_frok, particle3);
//   touch began:   finale_.watchSaveDesign(touchPoint);   // its first test
//   capture(dt):   setTouchEnabled(true); finale_.capture();
//
// The frame that takes the photo only draws it: the PNG encode (read from the drawn picture's rows
// in place) and the durable write of "Image_Save.png" run on the engine's file-write worker
// (PhotoCapture::saveLater), and the finale's pictures were decoded when it was attached. The
// book is there at once (its save-design button works from the moment the photo is taken) and
// shows no photo until the file is written (a few hundredths of a second; the book shows after
// one); then it shows the photo as read back from that file, so it never shows an earlier photo
// or a half-written one. The numbered copy is written after "Image_Save.png" (one worker, in
// order), and the share sheet opens once the copy is written, only when both writes worked.
//
// A save that fails is logged and not passed off as a success: the numbered copy's share is
// skipped, and the book shows the picture just taken from memory rather than whatever file lies
// under that name.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {
class Image;
class Layer;
class RenderTexture;
class Sprite;
class Texture2D;
}

class ParticleSetup;
class Ph18_bookView;
class SettingPannel;

struct PhotoFinaleConfig {
    /// The scene's design-book global (book1 ... book12); written by capture().
    Ph18_bookView** bookGlobal = nullptr;
    /// z of the book in the scene's layer.
    int bookZ = 250;
    /// The numbered copy's name pattern ("Photo_click3_%d.png"), "%d" filled with the lowest
    /// number that names no file in the writable folder yet.
    const char* copyPattern = "Photo_click1_%d.png";
    /// Where the settings overlay is parked (its y) so it stays out of the picture and of reach.
    float overlayParkY = 10000.f;
    /// The phase-done burst after the photo: its delay and the point passed with it.
    float particleDelay = 0.5f;
    engine::Vec2 particlePoint{512.f, 384.f};
    /// Uniform scale of the white flash.
    float flashScale = 2.3f;
    /// Played by the save-design touch (null: none).
    const char* saveDesignSound = nullptr;
    /// The finale's pictures and its photo's canvas are made when it is attached; a workshop whose
    /// steps need the memory first sets this false and calls prepare() when its last step ends.
    bool prepareAtAttach = true;
};

class PhotoFinale {
public:
    static constexpr const char* kFlashFile = "Flash_White.png";
    static constexpr const char* kCameraSound = "CAMERA.mp3";
    static constexpr int kFlashZ = 10000;
    static constexpr int kPhotoWidth = 1024, kPhotoHeight = 768;

    explicit PhotoFinale(const PhotoFinaleConfig& config);
    ~PhotoFinale();
    PhotoFinale(const PhotoFinale&) = delete;
    PhotoFinale& operator=(const PhotoFinale&) = delete;

    /// The scene parts the finale works on; overlay and particles may be null. Unless the config
    /// says otherwise, prepares the finale here, with the scene.
    void attach(engine::Layer* sceneLayer, SettingPannel* overlay, ParticleSetup* particles);
    /// The finale's pictures (the flash, the book's) decoded and held until the finale goes, and
    /// the photo's canvas made, so that the photo's frame decodes nothing. Once; capture prepares
    /// a finale not prepared yet.
    void prepare();
    bool prepared() const { return shot_ != nullptr; }

    /// The flash, the photo, "Image_Save.png" and the design book (state 1).
    void capture();
    /// State 1: saves "Image_Save.png" (off the frame). State 2: saves the numbered copy and, once
    /// it is written, opens the share sheet.
    void capturing();
    /// The save-design watch, the first test of the workshop's touch-began: in state 1 a touch
    /// on the book's save-design button moves to state 2 and saves the copy. True when taken.
    bool watchSaveDesign(const engine::Vec2& touchPoint);

    int captureState() const { return captureState_; }
    int photoCount() const { return photoCount_; }
    engine::Sprite* flashSprite() const { return flashSprite_; }
    /// The photo taken, read back upright (made on first asking; null before the photo).
    engine::Image* capturedImage() const;
    Ph18_bookView* book() const { return book_; }
    const std::string& savePath() const { return savePath_; }
    const std::string& copyPath() const { return copyPath_; }
    /// Whether "Image_Save.png" holds this visit's photo (false until its write is done).
    bool photoSaved() const { return writes_->photoSaved; }
    /// Whether the write of "Image_Save.png" is still to come.
    bool photoPending() const { return writes_->photoPending; }

private:
    void flash();
    void takePhoto();
    void openBook(Ph18_bookView* book);
    void photoWritten(bool ok, engine::Image* fromFile);

    // What the writes' completions reach; they may come after the finale is gone.
    struct Writes {
        PhotoFinale* finale = nullptr;
        std::string scene;  // the class of the scene that took the photo
        bool photoPending = false;
        bool photoSaved = false;
    };

    PhotoFinaleConfig config_;
    engine::Layer* layer_ = nullptr;  // the workshop's layer, which owns this finale
    SettingPannel* overlay_ = nullptr;
    ParticleSetup* particles_ = nullptr;
    engine::Sprite* flashSprite_ = nullptr;  // a child of the layer
    Ph18_bookView* book_ = nullptr;          // a child of the layer
    engine::RefPtr<engine::RenderTexture> shot_;  // the photo is drawn here, held while it is written
    mutable engine::RefPtr<engine::Image> capturedImage_;
    std::string savePath_, copyPath_;
    int captureState_ = 0;
    int photoCount_ = 0;
    std::shared_ptr<Writes> writes_ = std::make_shared<Writes>();
    std::vector<engine::RefPtr<engine::Texture2D>> prepared_;
};
