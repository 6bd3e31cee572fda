#pragma once

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

/// Draws frames without a display: SDL's software renderer onto a surface in memory, for
/// screenshots of a headless run and for tests that look at pixels. Needs no video driver.
class SurfaceRenderer final : public Renderer {
public:
    /// A surface of `width` x `height` pixels (the portrait reference by default). Check ok().
    explicit SurfaceRenderer(int width = 1080, int height = 1920);
    ~SurfaceRenderer() override;
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    /// The surface and its renderer exist; `error()` says why not otherwise.
    bool ok() const { return drawer_ != nullptr; }
    const std::string& error() const { return error_; }

    /// Draws `list` onto the surface, unless drawing is switched off.
    void Submit(const DrawList& list) override;
    Vector2 MeasureText(std::string_view text, float pixelSize, std::string_view font = {}) override;
    float MeasureLineHeight(float pixelSize, std::string_view font = {}) override;
    void ReleaseCaches() override {
        if (drawer_) drawer_->ReleaseCaches();
    }

    /// While false, Submit leaves the surface alone (a headless run that only wants its last
    /// frame measures text with the real fonts but draws once).
    bool drawing = true;

    /// The colour of the pixel at (`x`, `y`), origin at the bottom left as in draw lists;
    /// clear for a point off the surface.
    Color PixelAt(int x, int y) const;
    /// Writes the surface as a PNG; false with `error` set when it cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;
    /// Writes the surface as a JPEG when `path` ends in .jpg or .jpeg, otherwise as a PNG.
    bool SaveImage(const std::string& path, std::string& error) const;

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    SDL_Surface* surface() const { return surface_; }
    /// The drawer behind it (caches, counters, the quad path).
    SdlRenderer& drawer() { return *drawer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    std::string error_;
};

} // namespace engine
