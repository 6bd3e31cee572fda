#pragma once

#include "engine/backend/sdl/SdlPlatformInfo.h"
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The game's window: portrait, sized to the display (the 1080x1920 reference scaled to
/// 85 % of the desktop height at most), resizable and high-DPI aware, drawn by an
/// accelerated vsync renderer or, where there is none, SDL's software renderer.
///
/// The game area is the largest 9:16 rectangle of the drawable, centred, with black bars
/// beside or above it; Screen::width/height are its size in pixels. Mouse and the first
/// finger feed engine::Input as the primary pointer (game-area pixels, origin bottom left);
/// typed text feeds engine::TextInput. While open it is the installed PlatformInfo.
class SdlWindow {
public:
    /// What to open.
    struct Options {
        std::string title = "Tidewick";
        /// Skip the GPU and draw with SDL's software renderer.
        bool software = false;
        /// The window's first size in screen points; 0: sized to the desktop.
        int width = 0;
        int height = 0;
    };

    /// Opens the window, or returns nullptr with `error` set (no display, no renderer).
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Something that sees every event first (the developer interface): `event` returns true
    /// to keep an event from the game, `wantsText` asks for typed text while no game field does.
    struct EventHook {
        std::function<bool(const SDL_Event&)> event;
        std::function<bool()> wantsText;
    };
    void SetEventHook(EventHook hook) { hook_ = std::move(hook); }

    /// Handles the events queued since the last call; false once the window was closed.
    bool PumpEvents();
    /// Shows what was drawn since the last Present.
    void Present();
    /// Writes the game area as it was last drawn (before Present) to a PNG (a JPEG when the
    /// path ends in .jpg or .jpeg).
    bool SaveScreenshot(const std::string& path, std::string& error);

    SdlRenderer& renderer() { return *drawer_; }
    SDL_Window* sdl() const { return window_; }
    /// The renderer waits for the display's refresh (otherwise the caller paces frames).
    bool vsync() const { return vsync_; }
    /// Minimised: presenting does not wait for the display then, so the caller paces frames.
    bool minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }
    /// The name of SDL's renderer ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

private:
    SdlWindow() = default;
    void UpdateArea();
    void FeedPointer(Uint32 type, float windowX, float windowY);
    void HandleEvent(const SDL_Event& e);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlPlatformInfo> info_;
    EventHook hook_;
    bool vsync_ = false;
    std::string rendererName_;
    bool open_ = true;
    bool textInput_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool mouseDown_ = false;
};

} // namespace engine
