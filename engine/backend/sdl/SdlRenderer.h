#pragma once

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SdlCallLog.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

/// Draws the frame's draw list with an SDL_Renderer (a window's GPU renderer, or SDL's
/// software renderer on a surface).
///
/// The list's pixels (origin bottom left) map onto the game area of the output (origin top
/// left), which may be letter-boxed inside it; the bars stay black. Textured quads that are
/// rectangles (turned or mirrored) go through SDL_RenderCopyExF on a software renderer, where
/// it is several times faster than triangles; a GPU renderer gets them as triangles, one
/// batch per run of commands with the same texture. Other quads are always triangles.
///
/// A hit flash is two passes: the sprite tinted by (1 - flash), then its white silhouette
/// added in the flash colour at flash strength; together that is the tinted colour moved
/// towards the flash colour by `flash`, with the sprite's own alpha.
class SdlRenderer final : public Renderer {
public:
    /// How textured rectangles are drawn.
    enum class QuadPath {
        Auto,     ///< copies on a software renderer, triangles on a GPU
        Copy,     ///< SDL_RenderCopyExF wherever the quad is a rectangle
        Geometry, ///< batched SDL_RenderGeometry for every quad
    };

    /// Counts of the last Submit.
    struct Stats {
        int copies = 0;         ///< SDL_RenderCopy(Ex)F calls (sprites and labels)
        int geometryCalls = 0;  ///< SDL_RenderGeometry calls (each a batch)
        int geometryQuads = 0;  ///< quads drawn as triangles
        int fills = 0;          ///< SDL_RenderFillRectF calls
        int textureChanges = 0; ///< times the texture drawn from changed
    };

    /// Draws with `renderer` (not owned; it must outlive this object).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// Clears the output, then draws `list` into the game area.
    void Submit(const DrawList& list) override;
    Vector2 MeasureText(std::string_view text, float pixelSize, std::string_view font = {}) override;
    float MeasureLineHeight(float pixelSize, std::string_view font = {}) override;
    /// Drops the loaded textures and the pictures of texts.
    void ReleaseCaches() override;

    /// Where the game area lies on the output, in output pixels (the list's coordinates run
    /// 0..width, 0..height of it).
    void SetGameArea(const SDL_Rect& area) { area_ = area; }
    const SDL_Rect& gameArea() const { return area_; }

    /// The path for textured rectangles; Auto chooses by the renderer's kind.
    void SetQuadPath(QuadPath path) { path_ = path; }
    /// True when textured rectangles are drawn as copies with the current path.
    bool CopiesRectangles() const;
    /// The SDL renderer is the software one.
    bool software() const { return software_; }

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return textures_; }
    TextCache& labels() { return labels_; }
    FontLibrary& fonts() { return fonts_; }
    const Stats& stats() const { return stats_; }
    /// While set, every SDL call of Submit is also written to `log` (cleared at each Submit);
    /// not owned, nullptr stops logging.
    void SetCallLog(SdlCallLog* log) { log_ = log; }

private:
    void Draw(const DrawList& list, const DrawCommand& c);
    void DrawTextured(const DrawCommand& c);
    void DrawSolid(const DrawCommand& c);
    void DrawLine(const DrawCommand& c);
    void DrawText(const DrawList& list, const DrawCommand& c);
    // Draws `texture` (nullptr: untinted fill) over the rectangle `corners` with a copy; false
    // when the corners are not a rectangle.
    bool CopyRectangle(SDL_Texture* texture, const Rect& source, const std::array<SDL_FPoint, 4>& corners,
                       SDL_Color color, const PictureCoverage* coverage, bool opaqueUnblended);
    // An unturned copy, in the pieces of its picture that hold anything (`coverage`, may be
    // null); opaque pieces without blending when `opaqueUnblended`.
    void CopyCovered(SDL_Texture* texture, const Rect& source, const SDL_FRect& dst,
                     const PictureCoverage* coverage, bool opaqueUnblended);
    // Drawn in its own colours at full strength, not flashed.
    static bool Untinted(const DrawCommand& c);
    // An opaque picture over the whole game area.
    bool HidesTheArea(const DrawCommand& c);
    // An unturned copy of a source that may be cut between pixels, in whole-pixel pieces.
    void CopyExact(SDL_Texture* texture, const Rect& source, const SDL_FRect& dst);
    void AddQuad(SDL_Texture* texture, const std::array<SDL_FPoint, 4>& corners,
                 const std::array<SDL_FPoint, 4>& uv, SDL_Color color);
    void Flush();
    void ApplyClip(const DrawCommand& c);
    void UseTexture(SDL_Texture* texture);
    std::array<SDL_FPoint, 4> ToOutput(const std::array<Vector2, 4>& corners) const;
    // The SDL calls, each written to the call log when one is set.
    void SetViewport(const SDL_Rect* rect);
    void SetClipRect(const SDL_Rect* rect);
    void SetDrawColor(SDL_Color color);
    void SetDrawBlend(SDL_BlendMode blend);
    void FillRect(const SDL_FRect& rect);
    void TextureMods(SDL_Texture* texture, SDL_Color color);
    void TextureBlend(SDL_Texture* texture, SDL_BlendMode blend);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst);
    void CopyEx(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle,
                SDL_RendererFlip flip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    QuadPath path_ = QuadPath::Auto;
    SDL_Rect area_{0, 0, 0, 0};
    FontLibrary fonts_;
    TextureCache textures_;
    TextCache labels_;
    Stats stats_;
    SdlCallLog* log_ = nullptr;

    // The triangle batch being built and the texture it draws from.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Texture* lastTexture_ = nullptr;
    bool clipped_ = false;
    Rect clip_;
    std::vector<PictureCoverage::Piece> pieces_;
};

} // namespace engine
