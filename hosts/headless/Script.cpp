/*
 * Turns script text into a list of events in time order. The whole-script parser hands each line
 * to the line parser, which cuts the comment, reads the time and the verb, and lets the verb's row
 * in a table decide how the rest is read. Every refusal fills the caller's error and returns
 * false, so the first bad line ends the parse. Nothing is kept between calls.
 */
#include "hosts/headless/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace headless {
namespace {

// The whole token must be used up by strtod, so "1.5" passes and "1.5x" does not. The finite check
// refuses "nan", "inf" and overflowing values such as "1e999". `out` may be written even when the
// answer is false.
bool parseNumber(const std::string& token, double& out) {
    if (token.empty()) return false;
    char* end = nullptr;
    out = std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size() && std::isfinite(out);
}

struct Verb {
    const char* name;
    ScriptEvent::Kind kind;
    int numbers;  // numeric arguments after the verb; -1: the rest of the line is text
};

// The largest count here, 5 for a drag, is also the size of `values` in parseScriptLine; a verb
// with more numbers needs a larger array there.
constexpr Verb kVerbs[] = {
    {"tap", ScriptEvent::Kind::Tap, 2},       {"down", ScriptEvent::Kind::Down, 2},
    {"move", ScriptEvent::Kind::Move, 2},     {"up", ScriptEvent::Kind::Up, 2},
    {"drag", ScriptEvent::Kind::Drag, 5},     {"back", ScriptEvent::Kind::Back, 0},
    {"pause", ScriptEvent::Kind::Pause, 0},   {"resume", ScriptEvent::Kind::Resume, 0},
    {"squeeze", ScriptEvent::Kind::Squeeze, -1}, {"snapshot", ScriptEvent::Kind::Snapshot, -1},
};

bool fail(ScriptError& error, int line, std::string message) {
    error.line = line;
    error.message = std::move(message);
    return false;
}

}  // namespace

std::string quotedWord(const std::string& word) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "'";
    for (size_t i = 0; i < word.size() && i < kMaxQuotedBytes; ++i) {
        // Plain char may be signed; without the cast a byte of 0x80 or above could give a negative
        // index into kHex.
        const auto c = static_cast<unsigned char>(word[i]);
        // The backslash is escaped too, so a literal \x41 in the word can't pass for an escaped
        // byte.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += char(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (word.size() > kMaxQuotedBytes) out += "...";
    return out + "'";
}

namespace {

// Dropping '\r' lets scripts with CRLF line ends parse.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", value);
    return text;
}

}  // namespace

bool parseScriptLine(const std::string& rawLine, int lineNumber, std::vector<ScriptEvent>& events,
                     ScriptError& error) {
    // With no '#', find gives npos and substr keeps the whole line. The cut comes before the verb
    // is known, so '#' ends a squeeze text as well.
    const std::string line = trim(rawLine.substr(0, rawLine.find('#')));
    if (line.empty()) return true;
    std::istringstream words(line);
    std::string timeToken, verbToken;
    words >> timeToken >> verbToken;

    ScriptEvent ev;
    ev.line = lineNumber;
    if (!parseNumber(timeToken, ev.time) || ev.time < 0.0)
        return fail(error, lineNumber, "the time " + quotedWord(timeToken) + " is not a number of seconds >= 0");
    if (ev.time > kMaxScriptSeconds)
        return fail(error, lineNumber, "the time " + quotedWord(timeToken) + " is beyond the limit of " +
                                           std::to_string(int(kMaxScriptSeconds)) + " s");
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (verbToken == v.name) verb = &v;
    if (!verb) return fail(error, lineNumber, verbToken.empty() ? "an event is missing after the time"
                                                                : "unknown event " + quotedWord(verbToken));
    ev.kind = verb->kind;

    if (verb->numbers < 0) {
        // getline resumes right after the verb, so spaces inside the text survive; only its ends
        // are trimmed.
        std::string rest;
        std::getline(words, rest);
        ev.text = trim(rest);
        if (ev.text.empty()) return fail(error, lineNumber, std::string(verb->name) + " needs a text");
        if (ev.kind == ScriptEvent::Kind::Snapshot) {
            // The size test refuses a bare ".png" and keeps size() - 4 from wrapping below zero.
            const bool png = ev.text.size() > 4 && ev.text.compare(ev.text.size() - 4, 4, ".png") == 0;
            if (!png || ev.text.find_first_of(" \t/") != std::string::npos)
                return fail(error, lineNumber, "a snapshot needs a plain file name ending in .png");
        }
        events.push_back(ev);
        return true;
    }

    double values[5] = {};
    std::string token;
    int count = 0;
    while (words >> token) {
        // Tested before the store, so a drag's sixth number is refused instead of written past
        // `values`.
        if (count == verb->numbers)
            return fail(error, lineNumber, std::string(verb->name) + " takes " + std::to_string(verb->numbers) +
                                               " numbers; " + quotedWord(token) + " is one too many");
        if (!parseNumber(token, values[count]))
            return fail(error, lineNumber, quotedWord(token) + " is not a number");
        ++count;
    }
    if (count != verb->numbers)
        return fail(error, lineNumber,
                    std::string(verb->name) + " takes " + std::to_string(verb->numbers) + " numbers");
    ev.x1 = static_cast<float>(values[0]);
    ev.y1 = static_cast<float>(values[1]);
    // "2 drag 10 20 110 20 0.5" gives x1 10, y1 20, x2 110, y2 20 and duration 0.5.
    if (ev.kind == ScriptEvent::Kind::Drag) {
        ev.x2 = static_cast<float>(values[2]);
        ev.y2 = static_cast<float>(values[3]);
        ev.duration = values[4];
        if (ev.duration < 0.0) return fail(error, lineNumber, "a drag needs a duration >= 0");
        if (ev.duration > kMaxScriptSeconds)
            return fail(error, lineNumber, "the drag's duration of " + seconds(ev.duration) +
                                               " is beyond the limit of " +
                                               std::to_string(int(kMaxScriptSeconds)) + " s");
    }
    events.push_back(ev);
    return true;
}

bool parseScript(std::istream& in, std::vector<ScriptEvent>& events, ScriptError& error) {
    std::vector<ScriptEvent> parsed;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!parseScriptLine(line, number, parsed, error)) return false;
    }
    // Stability keeps events with equal times in written order. Times are finite by now, which the
    // comparison needs for a valid ordering.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    // The caller's list is replaced only here, so a failed parse leaves it as it was.
    events = std::move(parsed);
    return true;
}

}  // namespace headless
