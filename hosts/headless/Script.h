// The headless host's input script: one timed event a line.
//
//   T tap X Y               down at T, up one frame later
//   T down X Y | T move X Y | T up X Y
//   T drag X1 Y1 X2 Y2 D    down, a move every frame for D seconds, up
//   T back | T pause | T resume
//   T squeeze TEXT          the host's view-squeeze message (the rest of the line)
//   T snapshot NAME.png
//
// T is seconds on the host's virtual clock (frame number / 60); coordinates are design units;
// `#` starts a comment. Events run in the order of their times (ties in the order written).
// Times and drag durations are at most kMaxScriptSeconds (a day); a line beyond it is refused
// like a malformed one. An error message shows the bytes of the line that are not printable
// ASCII as \xNN, and quotes at most kMaxQuotedBytes of a word.
#pragma once
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace headless {

/// The ceiling of a time or a duration: one day of host time.
constexpr double kMaxScriptSeconds = 86400.0;
/// How much of a bad word an error message quotes.
constexpr size_t kMaxQuotedBytes = 40;

struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Drag, Back, Pause, Resume, Squeeze, Snapshot };
    Kind kind = Kind::Back;
    double time = 0.0;
    float x1 = 0.f, y1 = 0.f, x2 = 0.f, y2 = 0.f;
    double duration = 0.0;
    std::string text;  // squeeze message or snapshot name
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

/// A word as an error message shows it: in single quotes, cut to kMaxQuotedBytes, the bytes that
/// are not printable ASCII as \xNN.
std::string quotedWord(const std::string& word);

/// Parses a whole script; on the first malformed line answers false and describes it.
bool parseScript(std::istream& in, std::vector<ScriptEvent>& events, ScriptError& error);
/// One line (without its newline); a blank or comment line gives no event and answers true.
bool parseScriptLine(const std::string& line, int lineNumber, std::vector<ScriptEvent>& events,
                     ScriptError& error);

}  // namespace headless
