/*
 * Lets draw lists be rendered into a memory surface whose pixels can be read back or written to an
 * image file. The constructor builds surface, software renderer and drawer in that order and stops
 * at the first failure. With no drawer, Submit does nothing and text is measured by approximation,
 * while pixel reads and saving depend on the surface alone.
 */
#include "engine/backend/sdl/SurfaceRenderer.h"

#include "engine/backend/sdl/PngFile.h"

namespace engine {

// A failed step leaves `drawer_` null, which is what ok() tests; the destructor still frees
// whatever was made before it.
SurfaceRenderer::SurfaceRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("no surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("no software renderer: ") + SDL_GetError();
        return;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_);
    drawer_->SetGameArea({0, 0, width, height});
}

SurfaceRenderer::~SurfaceRenderer() {
    // Uninstalls itself first, so that Renderer::Current() does not keep pointing at a destroyed
    // object.
    if (Renderer::Current() == this) Renderer::Install(nullptr);
    // The drawer's textures belong to the renderer: they go first.
    drawer_.reset();
    // The software renderer draws into the surface, so it is destroyed before the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SurfaceRenderer::Submit(const DrawList& list) {
    if (!drawer_ || !drawing) return;
    drawer_->Submit(list);
    // SDL queues drawing until it is presented; the pixels must be in the surface now.
    SDL_RenderFlush(renderer_);
}

Vector2 SurfaceRenderer::MeasureText(std::string_view text, float pixelSize, std::string_view font) {
    return drawer_ ? drawer_->MeasureText(text, pixelSize, font) : ApproximateTextSize(text, pixelSize);
}

float SurfaceRenderer::MeasureLineHeight(float pixelSize, std::string_view font) {
    return drawer_ ? drawer_->MeasureLineHeight(pixelSize, font) : ApproximateTextSize("A", pixelSize).y;
}

Color SurfaceRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
    // Surface rows run from the top down: with a height of 1920, y = 0 reads row 1919 and y = 1919
    // reads row 0.
    const int row = surface_->h - 1 - y;
    const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
    // `pitch` counts bytes per row and may exceed width * 4, so the offset is worked out in bytes
    // before the cast to a 32-bit pixel.
    const uint32_t value = *reinterpret_cast<const uint32_t*>(
        pixels + static_cast<std::ptrdiff_t>(row) * surface_->pitch + static_cast<std::ptrdiff_t>(x) * 4);
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

bool SurfaceRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    return PngFile::Save(surface_, path, error);
}

bool SurfaceRenderer::SaveImage(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    return PngFile::SaveByExtension(surface_, path, error);
}

} // namespace engine
