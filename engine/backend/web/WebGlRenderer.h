#pragma once

#include "engine/backend/web/WebLabels.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Draws the frame's draw list into the page's canvas with WebGL: one shader, one vertex
/// stream of the whole frame, a draw call per run of commands with the same texture (solid
/// fills and lines use a white texel, so they join the runs around them), a scissor for
/// clipped commands. Atlas pictures are decoded by the browser on first use and uploaded
/// once; until a picture is in, its sprites are left out. Text is set by WebLabels.
///
/// The list's pixels are the canvas's pixels (origin bottom left, y up), which is also
/// WebGL's own orientation.
class WebGlRenderer final : public Renderer {
public:
    /// The renderer of the canvas "#game", or nullptr (with `error`) without WebGL.
    static std::unique_ptr<WebGlRenderer> Create(std::string& error);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    void Submit(const DrawList& list) override;
    Vector2 MeasureText(std::string_view text, float pixelSize, std::string_view font = {}) override;

    /// Counts of the last Submit.
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        int textureChanges = 0;
        int skipped = 0; ///< sprites whose picture was not in yet
    };
    const Stats& stats() const { return stats_; }
    /// Textures whose pictures are still being decoded.
    int loading() const;

private:
    WebGlRenderer() = default;
    bool Init(std::string& error);
    struct Texture {
        uint32_t name = 0;
        int width = 0;
        int height = 0;
        /// 0 loading, 1 ready, -1 unreadable.
        int state = 0;
    };
    const Texture* TextureFor(TextureId id);
    void Draw(const DrawList& list, const DrawCommand& c);
    void AddQuad(uint32_t texture, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                 const Color& color, const Color& flash, float flashAmount);
    void ApplyClip(const DrawCommand& c);
    void Flush();

    int context_ = 0;
    uint32_t program_ = 0;
    uint32_t buffer_ = 0;
    uint32_t indices_ = 0;
    uint32_t white_ = 0;
    int screenUniform_ = -1;
    int width_ = 0;
    int height_ = 0;
    WebLabels labels_;
    std::unordered_map<TextureId, Texture> textures_;
    Stats stats_;

    struct Vertex {
        float x, y, u, v;
        uint8_t color[4];
        uint8_t flash[4];
    };
    std::vector<Vertex> vertices_;
    uint32_t batchTexture_ = 0;
    bool clipped_ = false;
    Rect clip_;
};

} // namespace engine
