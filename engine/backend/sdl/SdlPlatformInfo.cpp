/*
 * Answers questions about the graphics device and display by asking SDL afresh on each call, and
 * switches the window's full-screen state. With an OpenGL renderer and a current context, Graphics
 * reads the driver's own strings; otherwise it builds names from SDL's renderer information.
 */
#include "engine/backend/sdl/SdlPlatformInfo.h"

#include <cstring>

namespace engine {
namespace {

// OpenGL's own names for the device, when an OpenGL renderer's context is current.
constexpr unsigned kGlVendor = 0x1F00;
constexpr unsigned kGlRenderer = 0x1F01;
constexpr unsigned kGlVersion = 0x1F02;
constexpr unsigned kGlDedicatedVideoMemoryNvx = 0x9047;

std::string GlString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time and valid only with a current context, which Graphics checks first. A
    // missing function or null text gives an empty string.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GlMemoryMB() {
    if (!SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) return -1;
    using GetIntegerv = void (*)(unsigned, int*);
    auto get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"));
    // Starts at 0, so a missing function or an unanswered query ends as -1. A reply of 8000000
    // gives 8000.
    int kilobytes = 0;
    if (get) get(kGlDedicatedVideoMemoryNvx, &kilobytes);
    return kilobytes > 0 ? kilobytes / 1000 : -1;
}

} // namespace

GraphicsInfo SdlPlatformInfo::Graphics() const {
    GraphicsInfo info;
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(renderer_, &renderer);
    const std::string name = renderer.name ? renderer.name : "unknown";
    info.deviceType = "SDL " + name + " (video driver " +
                      (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")";
    // Comparing six letters also accepts the OpenGL ES renderers, such as opengles2.
    if (std::strncmp(name.c_str(), "opengl", 6) == 0 && SDL_GL_GetCurrentContext()) {
        info.deviceName = GlString(kGlRenderer);
        info.vendor = GlString(kGlVendor);
        info.deviceId = GlString(kGlVersion);
        info.memoryMB = GlMemoryMB();
    } else {
        info.deviceName = (renderer.flags & SDL_RENDERER_SOFTWARE) ? "SDL software renderer" : "SDL " + name;
        info.vendor = "SDL";
    }
    return info;
}

DisplayInfo SdlPlatformInfo::Display() const {
    DisplayInfo info;
    // SDL returns -1 when it cannot tell the display; the first one is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    float ddpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0) info.dpi = ddpi;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        info.width = mode.w;
        info.height = mode.h;
        info.refreshRate = mode.refresh_rate;
    }
    // Either kind of full screen counts.
    info.fullScreen =
        (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    info.canSwitchFullScreen = true;
    return info;
}

bool SdlPlatformInfo::SetFullScreen(bool on, std::string& error) {
    // The desktop variant keeps the current display mode, and 0 returns to a window.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) return true;
    error = SDL_GetError();
    return false;
}

} // namespace engine
