// The one way the game takes a picture of the screen: the scene (or the nodes given) drawn into
// an off-screen picture, saved as "Image_Save.png" in the writable folder with a checked, atomic
// write, and, for the numbered copies of the player's designs, saved under the next free number
// of the copy's name pattern, so a new design never overwrites an earlier one.
//
// Cache rule: before a picture is taken, the texture cache forgets the photo file (and only it),
// so nothing can show a stale photo while every other picture stays loaded.
#pragma once
#include "shell/platform/demoClass.h"
#include <initializer_list>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Image;
class Node;
}

namespace PhotoCapture {

/// The latest photo or screenshot, read back by the design book and shared by the host.
constexpr const char* kPhotoFile = demoClass::kShareFile;
/// The highest number a numbered copy takes; past it the last number is reused (with a log line).
constexpr int kMaxCopyNumber = 9999;

/// Draws each node (its own transform relative to its parent, its children included) in order
/// into a `width` x `height` picture and reads it back; null (logged) when nothing could be read.
engine::RefPtr<engine::Image> take(std::initializer_list<engine::Node*> nodes, int width = 1024, int height = 768);

/// Saves the picture as a PNG under `name` in the writable folder; a missing picture or a
/// failed write is logged and answers false. The write is atomic: a failure leaves the earlier
/// file whole.
bool save(engine::Image* picture, const std::string& name);

/// Saves the picture as "Image_Save.png" and, only when that worked, opens the host's share
/// sheet (a stale file is never shared). Answers whether the sheet was opened.
bool saveAndShare(engine::Image* picture);

/// `pattern` ("Photo_click3_%d.png") with the lowest number from 1 up that names no file in the
/// writable folder yet.
std::string nextCopyName(const char* pattern);

}  // namespace PhotoCapture
