#include "engine/render/TextRenderer.h"

#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

namespace {
// The estimate is used only to cull; the margin keeps a wide real font from being cut early.
constexpr float kCullMargin = 2.0f;
} // namespace

bool TextRenderer::Reach(const RenderView& view, float& pixelSize, Vector3& anchor) const {
    if (text.empty() || color.a <= 0) return false;
    const float scale = std::fabs(transform()->lossyScale().y);
    pixelSize = fontSize * scale * view.pixelsPerUnit;
    if (pixelSize <= 0) return false;
    anchor = view.WorldToScreen(transform()->position());
    // No character is wider than a pixel size, nor a line taller than 1.2 of one: a label that
    // far from the screen goes without measuring it (most depth labels of a deep cast).
    const float most = static_cast<float>(text.size()) * pixelSize * 1.2f * kCullMargin;
    return !(anchor.x < -most || anchor.y < -most || anchor.x > view.screenWidth + most ||
             anchor.y > view.screenHeight + most);
}

bool TextRenderer::MayShow(const RenderView& view) const {
    float pixelSize = 0;
    Vector3 anchor;
    return Reach(view, pixelSize, anchor);
}

void TextRenderer::Draw(const RenderView& view, DrawList& out) const {
    float pixelSize = 0;
    Vector3 anchor;
    if (!Reach(view, pixelSize, anchor)) return;
    const float scale = std::fabs(transform()->lossyScale().y);
    const Vector2 estimate = Renderer::ApproximateTextSize(text, pixelSize) * kCullMargin;
    const Rect reach{anchor.x - estimate.x, anchor.y - estimate.y, estimate.x * 2, estimate.y * 2};
    if (!view.screenRect().Overlaps(reach)) return;

    TextStyle style;
    style.pixelSize = pixelSize;
    style.color = color;
    style.outlineColor = outlineColor;
    style.outlineWidth = outlineColor.a > 0 ? outlineWidth * scale * view.pixelsPerUnit : 0;
    style.alignment = alignment;
    style.verticalAlignment = verticalAlignment;
    style.font = font;
    out.AddText(text, style, Rect{anchor.x, anchor.y, 0, 0});
}

} // namespace engine
