/*
 * Turns finger inputs into touches on the headless host and script lines at the same time. Each
 * input is stamped with the current frame, so the gestures run frames between their inputs to give
 * them different times.
 */
#include "tests/support/RecordingFinger.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace gametest {

void RecordingFinger::send(const char* kind, engine::Vec2 p) {
    // Whole hundredths, as the script holds them, so that a replay sends the same points.
    p = {std::round(p.x * 100.f) / 100.f, std::round(p.y * 100.f) / 100.f};
    char line[96];
    // Four decimals are enough to find the frame again: frame 740 is written as 12.3333, and
    // 12.3333 * 60 = 739.998 rounds back to 740.
    std::snprintf(line, sizeof line, "%.4f %s %.2f %.2f", static_cast<double>(game_.frame()) / 60.0, kind, p.x, p.y);
    lines_.push_back(line);
    const std::string_view k = kind;
    if (k == "down") game_.host().down(p.x, p.y);
    else if (k == "move") game_.host().move(p.x, p.y);
    else game_.host().up(p.x, p.y);
}

void RecordingFinger::tap(engine::Vec2 p) {
    down(p);
    game_.frames(1);
    up(p);
    game_.frames(1);
}

void RecordingFinger::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        game_.frames(1);
        // The last step has the factor 1 and so reaches `to` before the release there.
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    game_.frames(1);
    up(to);
    game_.frames(1);
}

bool RecordingFinger::write(const std::string& path, const std::vector<std::string>& header) const {
    std::ofstream out(path);
    for (const std::string& line : header) out << "# " << line << "\n";
    for (const std::string& line : lines_) out << line << "\n";
    return static_cast<bool>(out);
}

}  // namespace gametest
