// Small text helpers shared by the engine's line-based file readers (settings, atlases,
// property lists). Whitespace here means the ASCII blanks a text file holds: space, tab, CR, LF.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// `text` without leading and trailing whitespace, as a view into it.
inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

/// A copy of `text` without leading and trailing whitespace.
inline std::string trim(std::string_view text) { return std::string(trimmed(text)); }

/// `text` made safe for one line of a log or a trace: printable ASCII and well-formed UTF-8
/// characters (C1 controls excepted) pass unchanged; LF, CR and tab become the two characters
/// \n, \r and \t, and every other byte (NUL, controls, escape sequences, stray or malformed
/// UTF-8) becomes \xNN. So a name read from a data file can never break a line or forge one.
std::string printableLine(std::string_view text);

/// ASCII lower case (file extensions, language codes); other bytes pass unchanged.
inline std::string toLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace engine
