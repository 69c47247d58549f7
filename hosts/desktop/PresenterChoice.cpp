/*
 * Decides whether the window is shown through SDL's software renderer, and words the log line for
 * that choice. A cheap look at the device folder can settle it before any GL exists; otherwise the
 * name, the accelerated flag and the GL string of the renderer SDL picked are weighed in turn.
 */
#include "hosts/desktop/PresenterChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {
std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

bool hasGpuDevice(const std::string& devFolder) {
    namespace fs = std::filesystem;
    // With an error code, a missing dri folder gives an empty loop instead of an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(devFolder) / "dri", ec)) {
        const std::string name = entry.path().filename().string();
        // rfind from position 0 is a prefix test: "renderD128" and "card0" match, "by-path" does
        // not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return fs::exists(fs::path(devFolder) / "nvidia0", ec);
}

PresenterChoice presenterWithoutGpu() {
    return {true, "desktop: presenting through SDL's software renderer (no graphics device here, so any GL would "
                  "draw on the CPU and cost more)"};
}

bool isSoftwareGl(const std::string& glRenderer) {
    const std::string name = lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

PresenterChoice choosePresenter(const std::string& sdlRendererName, bool accelerated, const std::string& glRenderer) {
    PresenterChoice choice;
    // Tested first, so SDL's own software renderer is not described as a GL in the log.
    if (sdlRendererName == "software") {
        choice.software = true;
        choice.logLine = "desktop: presenting through SDL's software renderer";
    } else if (!accelerated || (!glRenderer.empty() && isSoftwareGl(glRenderer))) {
        // An empty GL string decides nothing by itself; the accelerated flag then does, and the
        // log falls back to SDL's name.
        choice.software = true;
        choice.logLine = "desktop: presenting through SDL's software renderer (the only GL here, " +
                         (glRenderer.empty() ? sdlRendererName : glRenderer) +
                         ", draws on the CPU and costs more)";
    } else {
        choice.logLine = "desktop: presenting through " + sdlRendererName +
                         (glRenderer.empty() ? std::string() : " (" + glRenderer + ")");
    }
    return choice;
}

}  // namespace desktop
