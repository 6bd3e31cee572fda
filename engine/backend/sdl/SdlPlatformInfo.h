#pragma once

#include "engine/platform/PlatformInfo.h"

#include <SDL.h>

namespace engine {

/// The graphics and display of an SDL window, as SDL (and OpenGL, when it draws) reports them.
class SdlPlatformInfo final : public PlatformInfo {
public:
    /// For `window` drawn by `renderer` (neither owned; both must outlive this object).
    SdlPlatformInfo(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    GraphicsInfo Graphics() const override;
    DisplayInfo Display() const override;
    bool SetFullScreen(bool on, std::string& error) override;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

} // namespace engine
