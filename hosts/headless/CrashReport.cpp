/*
 * Keeps the last events of a run in a fixed ring and prints them once when the process dies.
 * note() fills the ring during the run, and install() sets the context and the handlers; a fatal
 * signal or a sanitizer's death callback then leads to writeReport(). What runs inside the handler
 * sticks to static storage and write(), since the heap or stdio may be in a broken state at that
 * point.
 */
#include "hosts/headless/CrashReport.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SEAMLARK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define SEAMLARK_SANITIZED 1
#endif
#endif

namespace headless::crash {
namespace {

// The ring and the context live in static storage, written by the engine thread and read by
// the handler: fixed arrays, no allocation on the way out.
struct Ring {
    char lines[kRingSize][kLineBytes + 1] = {};
    // Counts every line since the last clear(), not the lines held; the slot is this count modulo
    // the ring size.
    std::atomic<uint64_t> written{0};
    char context[256] = {};
    std::atomic<bool> reported{false};
};

// install() calls this before it sets any handler, so the static is already constructed when a
// signal arrives.
Ring& ring() {
    static Ring r;
    return r;
}

#ifdef SEAMLARK_SANITIZED
constexpr int kSignals[] = {SIGABRT, SIGILL};
#else
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif
struct sigaction g_previous[std::size(kSignals)];
bool g_installed = false;

void put(const char* text) {
    size_t left = std::strlen(text);
    // write() may take only part of the text, so the loop goes on with the rest; an error ends it,
    // as there is nowhere left to report one.
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

void putNumber(long value) {
    char digits[24];
    int i = int(sizeof digits) - 1;
    digits[i] = '\0';
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest long, whose signed negation would
    // overflow.
    unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Digits are filled in from the end of the buffer; the do-while makes zero print as "0".
    do {
        digits[--i] = char('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (negative) digits[--i] = '-';
    put(digits + i);
}

void onSignal(int sig) {
    // A sanitizer's death callback may have reported already (its abort comes here next).
    if (!ring().reported.load()) {
        put("seamlark-headless: crashed (signal ");
        putNumber(sig);
        put(")");
        // The header with the signal number is already out, so nothing is passed here and the
        // context follows on the same line.
        writeReport(nullptr);
#ifndef SEAMLARK_SANITIZED
        void* frames[48];
        const int n = ::backtrace(frames, 48);
        put("backtrace:\n");
        ::backtrace_symbols_fd(frames, n, STDERR_FILENO);
#endif
    }
    // The default action, so that the exit status tells the signal.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

#ifdef SEAMLARK_SANITIZED
void onSanitizerDeath() {
    put("seamlark-headless: stopped by a sanitizer (report above)");
    writeReport(nullptr);
}
#endif

}  // namespace

void writeReport(const char* what) {
    Ring& r = ring();
    // The exchange lets one caller through, so a sanitizer's report followed by its abort prints
    // the events once.
    if (r.reported.exchange(true)) return;
    if (what) put(what);
    if (r.context[0]) {
        put(" in ");
        put(r.context);
    }
    put("\nlast events (oldest first):\n");
    const uint64_t written = r.written.load();
    // With 40 lines written and 32 slots, this starts at 8: slots 8 to 31 are printed, then 0 to
    // 7.
    const uint64_t first = written > uint64_t(kRingSize) ? written - kRingSize : 0;
    for (uint64_t i = first; i < written; ++i) {
        put("  ");
        put(r.lines[i % kRingSize]);
        put("\n");
    }
    if (written == 0) put("  (none)\n");
}

void install(const std::string& context) {
    Ring& r = ring();
    const size_t n = std::min(context.size(), sizeof r.context - 1);
    std::memcpy(r.context, context.data(), n);
    r.context[n] = '\0';
    // Arms the report again, so a later install() with a new context can print its own.
    r.reported = false;
#ifndef SEAMLARK_SANITIZED
    // Loads the unwinder now: the first backtrace() may allocate, which a handler must not.
    void* warm[1];
    ::backtrace(warm, 1);
#else
    __sanitizer_set_death_callback(&onSanitizerDeath);
#endif
    // A second call must stop here: registering again would store our own handler in g_previous,
    // and uninstall() could not bring the earlier ones back.
    if (g_installed) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = &onSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND restores the default action on entry, so a crash inside the handler ends
        // the process instead of looping; SA_NODEFER leaves the signal unblocked, so raise() in
        // the handler takes effect at once.
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        ::sigaction(kSignals[i], &action, &g_previous[i]);
    }
    g_installed = true;
}

void uninstall() {
    if (!g_installed) return;
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
#ifdef SEAMLARK_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    g_installed = false;
    // Only the context is cleared; the ring's lines stay readable through recent().
    ring().context[0] = '\0';
}

void note(const std::string& line) {
    Ring& r = ring();
    const uint64_t slot = r.written.load() % kRingSize;
    const size_t n = std::min(line.size(), size_t(kLineBytes));
    std::memcpy(r.lines[slot], line.data(), n);
    // The row has one byte more than the longest line, so the terminator fits even after a cut.
    r.lines[slot][n] = '\0';
    // Counted only after the text is in place, so the handler never takes a slot for a new line
    // before it is filled.
    r.written.fetch_add(1);
}

std::vector<std::string> recent() {
    Ring& r = ring();
    std::vector<std::string> out;
    const uint64_t written = r.written.load();
    const uint64_t first = written > uint64_t(kRingSize) ? written - kRingSize : 0;
    for (uint64_t i = first; i < written; ++i) out.emplace_back(r.lines[i % kRingSize]);
    return out;
}

// Resetting the count is enough: old text stays in the slots, but readers stop at the count.
void clear() { ring().written = 0; }

}  // namespace headless::crash
