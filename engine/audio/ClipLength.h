// How long an MP3 clip plays, read from the file itself.
#pragma once
#include <optional>
#include <string>

namespace engine {

/// The clip's duration in seconds (every frame scanned, so VBR files measure right), or nothing
/// when the file is missing or is not MP3 audio.
std::optional<double> mp3Duration(const std::string& path);

}  // namespace engine
