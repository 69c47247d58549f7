// How the desktop window shows the canvas: through the renderer SDL picks (a GPU's GL, as a rule)
// or through SDL's software renderer. The canvas is drawn on the CPU either way; a GL that is
// itself a software rasterizer only adds its own copy, scaling and memory on top, so the window
// then takes SDL's software renderer, which is cheaper there.
#pragma once
#include <string>

namespace desktop {

struct PresenterChoice {
    bool software = false;  // use SDL's software renderer
    std::string logLine;    // what the log says about it
};

/// Whether the machine has a graphics device a GL driver could use (a DRM node under
/// `devFolder`/dri, or an NVIDIA device). Without one every GL rasterizes on the CPU, so the
/// window need not make a GL context only to learn that (it costs tens of MiB).
bool hasGpuDevice(const std::string& devFolder = "/dev");

/// The choice on a machine without such a device.
PresenterChoice presenterWithoutGpu();

/// Whether a GL_RENDERER string names a rasterizer that runs on the CPU (Mesa's llvmpipe,
/// softpipe and swrast, or any renderer calling itself a software one).
bool isSoftwareGl(const std::string& glRenderer);

/// The choice for the renderer SDL picked first: its name (SDL_RendererInfo), whether it calls
/// itself accelerated, and its GL_RENDERER string (empty when it is not a GL one).
PresenterChoice choosePresenter(const std::string& sdlRendererName, bool accelerated, const std::string& glRenderer);

}  // namespace desktop
