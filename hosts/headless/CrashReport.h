// What a run prints when it dies: the recent events of the run, kept in a small ring that a
// fatal-signal handler (and, in sanitizer builds, the sanitizers' death callback) can print
// without allocating. The random-play driver notes every input and scene change here; on a crash
// the handler writes
//
//   seamlark-headless: crashed (signal 11) in random play seed 7 on title
//   last events (oldest first):
//     1204 20.067 tap 512.0 90.3 MenuItemImage
//     ...
//
// to standard error and lets the signal take its normal course (so the exit status still tells
// the crash). Sanitizer builds leave SIGSEGV, SIGBUS and SIGFPE to the sanitizers, whose report
// comes first and whose death callback then prints the same lines.
//
// One ring per process (a signal handler can reach nothing else): install() once from main.
#pragma once
#include <string>
#include <vector>

namespace headless::crash {

/// How many events the ring keeps.
constexpr int kRingSize = 32;
/// Longer lines are cut to this many bytes.
constexpr int kLineBytes = 160;

/// Installs the handlers; `context` ("random play seed 7 on title") is printed with the report.
void install(const std::string& context);
/// Removes the handlers (the previous ones come back).
void uninstall();
/// Adds one line to the ring (oldest lines drop out).
void note(const std::string& line);
/// The ring's lines, oldest first.
std::vector<std::string> recent();
/// Empties the ring.
void clear();
/// Writes the report header and the ring to standard error, async-signal-safely.
void writeReport(const char* what);

}  // namespace headless::crash
