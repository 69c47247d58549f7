// The one way the game takes a picture of the screen: the scene (or the nodes given) drawn into
// an off-screen picture, saved as "Image_Save.png" in the writable folder with a checked, atomic
// and durable write, and, for the numbered copies of the player's designs, saved as a new file
// under the next free number of the copy's name pattern, so a new design never overwrites an
// earlier one (not even one a second instance of the game saves at the same moment).
//
// The photo finale saves off the game thread (saveLater, saveNewCopyLater: the PNG encode, read
// straight from the drawn picture's rows, and the write run on the engine's file-write worker;
// the completion comes back on a later frame), so the frame that takes the photo only draws it.
// save() writes at once, after any picture still queued, so the files land in the order they
// were taken.
//
// Cache rule: before a picture is taken the texture cache is emptied, so nothing can show a stale
// photo and the pictures nothing shows any more are let go. Every sprite on screen keeps its own
// texture (the player's work in progress included); the next load of a name reads its file.
#pragma once
#include "shell/platform/demoClass.h"
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Image;
class Node;
class RenderTexture;
}

namespace PhotoCapture {

/// The latest photo or screenshot, read back by the design book and shared by the host.
constexpr const char* kPhotoFile = demoClass::kShareFile;
/// The highest number a numbered copy takes; past it the last number is reused (with a log line).
constexpr int kMaxCopyNumber = 9999;

/// Empties the texture cache and draws each node (its own transform relative to its parent, its
/// children included) in order into `target`, cleared first (null: a new `width` x `height`
/// one). Answers the drawn target; null (logged) when none could be made.
engine::RefPtr<engine::RenderTexture> draw(std::initializer_list<engine::Node*> nodes,
                                           engine::RenderTexture* target = nullptr, int width = 1024,
                                           int height = 768);
/// draw() into a new target, read back upright; null (logged) when nothing could be read.
engine::RefPtr<engine::Image> take(std::initializer_list<engine::Node*> nodes, int width = 1024, int height = 768);

/// Saves the picture as a PNG under `name` in the writable folder; a missing picture or a
/// failed write is logged and answers false. The write is atomic: a failure leaves the earlier
/// file whole.
bool save(engine::Image* picture, const std::string& name);

/// Saves the picture as "Image_Save.png" and, only when that worked, opens the host's share
/// sheet (a stale file is never shared). Answers whether the sheet was opened.
bool saveAndShare(engine::Image* picture);

/// What a save off the game thread came to, handed to its completion on the game thread.
struct Saved {
    bool ok = false;
    /// The file written (a numbered copy: the name it took).
    std::string path;
    /// With readBack: the picture as the written file holds it, read back from the file.
    engine::RefPtr<engine::Image> fromFile;
};
using SavedCallback = std::function<void(const Saved&)>;

/// save() of a drawn target off the game thread, encoded from its rows in place: `done` runs on a
/// later frame (a failure is logged first). Nothing may draw into the target until then. With
/// `readBack`, the written file is read back and decoded on the worker too.
void saveLater(engine::RefPtr<engine::RenderTexture> shot, const std::string& name, SavedCallback done,
               bool readBack = false);
/// A numbered copy off the game thread: a new file named by `pattern` ("Photo_click3_%d.png")
/// with the lowest number from 1 up that names no file in the writable folder, taken so that an
/// existing file is never replaced; when every number is taken, the last one is written again
/// (logged).
void saveNewCopyLater(engine::RefPtr<engine::RenderTexture> shot, const char* pattern, SavedCallback done);

/// Removes the temporaries of picture writes cut short by a kill ("*.png.tmp.*") from the
/// writable folder, when this instance has the folder to itself (the store holds its lock).
/// Answers how many went.
size_t sweepTemporaries();

}  // namespace PhotoCapture
