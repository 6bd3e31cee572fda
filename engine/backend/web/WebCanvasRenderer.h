#pragma once

#include "engine/backend/web/WebLabels.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Draws the draw list with the canvas's 2D calls, for browsers that give the page no WebGL:
/// one drawImage per sprite under a transform made from its corners, a path per fill or line.
/// It draws alpha but no other tint and no hit flash (the canvas has no cheap way to
/// multiply a picture's colours), so it is the fallback, not the way the page draws.
class WebCanvasRenderer final : public Renderer {
public:
    /// The renderer of the canvas "#game", or nullptr (with `error`) without a 2D context.
    static std::unique_ptr<WebCanvasRenderer> Create(std::string& error);
    ~WebCanvasRenderer() override;

    void Submit(const DrawList& list) override;
    Vector2 MeasureText(std::string_view text, float pixelSize, std::string_view font = {}) override;

private:
    WebCanvasRenderer() = default;
    struct Texture {
        uint32_t name = 0;
        int state = 0;
    };
    uint32_t TextureFor(TextureId id);
    void Push(float kind, float texture, const Rect& source, const std::array<Vector2, 4>& corners, float alpha);

    WebLabels labels_;
    std::unordered_map<TextureId, Texture> textures_;
    std::vector<float> packed_;
    int count_ = 0;
};

} // namespace engine
