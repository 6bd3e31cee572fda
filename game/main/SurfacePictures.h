#pragma once

#include "game/main/HeadlessRun.h"

#include "engine/backend/sdl/SurfaceRenderer.h"

/// The pictures of a headless run with SDL: the last frame drawn on a 1080x1920 (or the
/// recorded screen's) software surface, the developer console over it. Text is measured with
/// the real fonts all along; the surface draws only when a picture is made.
class SurfacePictures final : public HeadlessPictures {
public:
    SurfacePictures(int width, int height);

    /// The renderer to install, or nullptr when the surface could not be made.
    engine::Renderer* renderer() { return surface_.ok() ? &surface_ : nullptr; }

    bool SaveCapture(const run_loop::Drawing& drawing, const std::string& path, std::string& why) override;
    bool SaveScreenshot(const run_loop::Drawing& drawing, const std::string& path, std::string& why) override;

private:
    engine::SurfaceRenderer surface_;
};
