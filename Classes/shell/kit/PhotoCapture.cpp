/*
 * Draws nodes into an off-screen picture and gets it into the writable folder, either at once or
 * through a write queue. draw makes the target; take reads it back into an image that save can
 * write on the calling thread, while saveLater and saveNewCopyLater hand the target itself to
 * queueSave. There the PNG encoding and the optional read-back happen on the queue's worker, and
 * the result comes back through the done callback. Callers must therefore finish drawing before
 * they queue a target.
 */
#include "shell/kit/PhotoCapture.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/storage/FileWriteQueue.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/platform/demoClass.h"

using namespace engine;

namespace PhotoCapture {

namespace {

std::string writable(const std::string& name) { return FileUtils::instance().getWritablePath() + name; }

// The pattern is a printf format and must take exactly one int; a result longer than 255
// characters is cut.
std::string numbered(const std::string& pattern, int n) {
    char name[256];
    std::snprintf(name, sizeof name, pattern.c_str(), n);
    return name;
}

// The encode on the worker: one thread (the shared pool stays the frame's), the fast settings.
std::vector<uint8_t> encodeOnWorker(const Image::PixelRows& rows) {
    Image::PngSettings settings;
    settings.parallel = false;
    return Image::encodePng(rows, settings);
}

// Queues one save. The target's reference stays in the job, made and dropped on the game thread;
// the worker only reads its rows (drawn before the job was queued). A read-back picture is made
// on the worker without the autorelease pool and adopted on the game thread.
void queueSave(RefPtr<RenderTexture> shot, std::string path, std::function<std::string(int)> newName,
               const std::string& what, SavedCallback done, bool readBack) {
    struct ReadBack {
        Image* image = nullptr;  // one reference, made on the worker
        ~ReadBack() {
            if (image) image->release();
        }
    };
    // Shared by afterWrite, which fills it, and done, which reads it; if done never runs, the last
    // owner's end still releases the picture.
    auto back = std::make_shared<ReadBack>();
    FileWriteQueue::Job job;
    job.bytes = [shot, rows = shot->uprightRows()] { return encodeOnWorker(rows); };
    job.path = std::move(path);
    job.newName = std::move(newName);
    if (readBack) {
        job.afterWrite = [back](const FileWriteQueue::Result& written) {
            auto* image = new Image();
            auto bytes = FileUtils::instance().readFile(written.path);
            // An unreadable or broken file leaves back->image null, so a save can count as written
            // and still hand over no read-back picture.
            if (bytes && image->initWithPngData(bytes->data(), bytes->size()) && !image->empty()) back->image = image;
            else delete image;
        };
    }
    job.done = [back, what, done = std::move(done)](const FileWriteQueue::Result& written) {
        Saved saved;
        saved.ok = written.ok;
        saved.path = written.path;
        if (!written.ok) engine::log("photo: could not save %s (%s)", what.c_str(), written.why.c_str());
        if (back->image) saved.fromFile = back->image;
        if (done) done(saved);
    };
    FileWriteQueue::getInstance()->push(std::move(job));
}

}  // namespace

RefPtr<RenderTexture> draw(std::initializer_list<Node*> nodes, RenderTexture* into, int width, int height) {
    TextureCache::getInstance()->removeUnusedTextures();
    // A target passed in is used at its own size; width and height count only when a new one is
    // made.
    RefPtr<RenderTexture> target = into ? into : RenderTexture::create(width, height);
    if (!target) {
        engine::log("photo: no %d x %d picture could be made", width, height);
        return nullptr;
    }
    // Half the size on each axis, (512, 384) for a 1024 x 768 target.
    target->setPosition(target->getPixelsWide() / 2.f, target->getPixelsHigh() / 2.f);
    target->beginWithClear(0.f, 0.f, 0.f, 0.f);
    // Nodes are drawn in list order, later ones over earlier ones; null entries are skipped.
    for (Node* node : nodes)
        if (node) node->visit();
    target->end();
    return target;
}

RefPtr<Image> take(std::initializer_list<Node*> nodes, int width, int height) {
    RefPtr<RenderTexture> target = draw(nodes, nullptr, width, height);
    if (!target) return nullptr;
    RefPtr<Image> picture = target->getImage();
    if (!picture || picture->empty()) {
        engine::log("photo: the picture could not be read back");
        return nullptr;
    }
    return picture;
}

bool save(Image* picture, const std::string& name) {
    const std::string path = writable(name);
    if (!picture || picture->empty()) {
        engine::log("photo: nothing to save as %s", path.c_str());
        return false;
    }
    // A picture still queued lands first: the newer one is never overwritten by it.
    FileWriteQueue::getInstance()->waitUntilWritten();
    if (!picture->saveToFile(path)) {
        engine::log("photo: could not save %s", path.c_str());
        return false;
    }
    return true;
}

bool saveAndShare(Image* picture) {
    // The share sheet gets no path from here, so it opens only after the file is written under its
    // fixed name.
    if (!save(picture, kPhotoFile)) return false;
    demoClass::Open_Share_Sheet();
    return true;
}

void saveLater(RefPtr<RenderTexture> shot, const std::string& name, SavedCallback done, bool readBack) {
    const std::string path = writable(name);
    if (!shot) {
        engine::log("photo: nothing to save as %s", path.c_str());
        // This answer comes before the function returns, whereas a queued save answers through the
        // queue; callers must cope with both.
        if (done) done(Saved{});
        return;
    }
    queueSave(std::move(shot), path, nullptr, path, std::move(done), readBack);
}

void saveNewCopyLater(RefPtr<RenderTexture> shot, const char* pattern, SavedCallback done) {
    const std::string folder = FileUtils::instance().getWritablePath();
    if (!shot) {
        engine::log("photo: nothing to save as %s%s", folder.c_str(), pattern);
        if (done) done(Saved{});
        return;
    }
    const std::string shape = pattern;
    // An empty name says that the numbers have run out: a shape of a%d.png gives a3.png for 3, and
    // nothing past kMaxCopyNumber.
    auto candidate = [folder, shape](int n) { return n <= kMaxCopyNumber ? folder + numbered(shape, n) : std::string(); };
    // Every number taken: the last one is written again, as it always was.
    auto onFull = [shot, folder, shape, done](const Saved& saved) {
        if (saved.ok || !done) {
            if (done) done(saved);
            return;
        }
        const std::string last = folder + numbered(shape, kMaxCopyNumber);
        // If the last number is not on disk, the numbers were not used up and the save failed for
        // another cause, so the failure is passed on.
        if (!FileUtils::instance().isFileExist(last)) {
            done(saved);
            return;
        }
        engine::log("photo: every number of %s is taken; the last one is written again", shape.c_str());
        queueSave(shot, last, nullptr, last, done, false);
    };
    queueSave(shot, {}, candidate, folder + shape, std::move(onFull), false);
}

size_t sweepTemporaries() {
    // Without the folder lock a temporary could belong to a write still going on elsewhere, so
    // nothing is removed.
    if (!KeyValueStore::getInstance()->holdsFolderLock()) return 0;
    const size_t removed = removeAtomicWriteTemporaries(FileUtils::instance().getWritablePath(), ".png");
    if (removed) engine::log("photo: removed %zu picture temporaries left by an interrupted write", removed);
    return removed;
}

}  // namespace PhotoCapture
