// The voices a screen plays through its gate and the music switch: the praise and refusal lists
// every scene draws from, and the sound control's two ends for the background music.
#pragma once
#include <cstdint>
#include <span>

namespace SceneKit {

/// One voice list: a clip is drawn with arc4random() % modulo (modulo 0: the list's size; a
/// draw past the list plays nothing). Gate: after a clip the gate stays shut gateSeconds
/// (0: no gate at all).
struct VoiceList {
    std::span<const char* const> clips;
    uint32_t modulo = 0;
    float gateSeconds = 3.f;
};

/// The praise lists: five clips, and ten; the refusal list.
inline constexpr const char* kShortPraise[] = {"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3",
                                               "TERRIFIC .mp3"};
inline constexpr const char* kLongPraise[] = {"AMAZING .mp3",   "AWESOME .mp3",      "BEAUTIFUL.mp3",
                                              "COOL .mp3",      "FANTASTIC .mp3",    "LOVLY .mp3",
                                              "TERRIFIC .mp3",  "SO PREETY .mp3",    "GREAT CHOICE .mp3",
                                              "MARVELOUS .mp3"};
inline constexpr const char* kRefusal[] = {"NO.mp3"};

/// The sound switch's two ends for the music: on resumes it with music and effects at full
/// volume; off pauses it at volume 0 (what happens to the effects is the caller's business).
void musicOn();
void musicOff();

}  // namespace SceneKit
