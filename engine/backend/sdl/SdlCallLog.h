#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// The SDL renderer calls one frame was drawn with, as SdlRenderer made them: a benchmark
/// replays them straight through SDL (no engine in between) to see what the engine's own
/// work adds, and counts what they draw. Only valid while the textures it names live.
class SdlCallLog {
public:
    /// One call to SDL's renderer, with the arguments that call takes.
    struct Call {
        enum class Op : uint8_t {
            SetViewport,  ///< rect (none: the whole output)
            SetClip,      ///< rect (none: no clipping)
            SetDrawColor, ///< color
            SetDrawBlend, ///< blend
            Clear,
            FillRect,     ///< dst
            TextureMods,  ///< texture, color (its alpha is the alpha mod)
            TextureBlend, ///< texture, blend
            Copy,         ///< texture, rect (source; none: whole), dst
            CopyEx,       ///< texture, rect, dst, angle, flip
            Geometry,     ///< texture (may be none), vertices, indices
        };
        Op op = Op::Clear;
        bool hasRect = false;
        SDL_Rect rect{};
        SDL_FRect dst{};
        SDL_Color color{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_Texture* texture = nullptr;
        double angle = 0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Clear();
    void Add(const Call& call) { calls_.push_back(call); }
    /// A Geometry call drawing `vertices` by `indices` (copied).
    void AddGeometry(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                     const std::vector<int>& indices);

    /// Makes every call again on `renderer`, in order.
    void Replay(SDL_Renderer* renderer) const;

    /// Calls that draw (fills, copies, triangle batches).
    int DrawCalls() const;
    /// Output pixels the drawing calls cover, each call cut to the viewport and clip
    /// rectangle in force (overlaps counted as often as they are drawn over).
    double PixelsDrawn(int outputWidth, int outputHeight) const;

    const std::vector<Call>& calls() const { return calls_; }

private:
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
