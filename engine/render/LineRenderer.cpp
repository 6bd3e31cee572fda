/*
 * Holds the two ends of a line and, when drawn, takes them through world space to the screen,
 * scales the widths to pixels and appends either a textured quad or a solid line. Transparent
 * lines and those whose bounds miss the screen append nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

#include <algorithm>
#include <string>

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A bad index gives the zero vector without logging, unlike SetPosition.
    return index >= 0 && index < positionCount ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

void LineRenderer::Draw(const RenderView& view, DrawList& out) const {
    if (color.a <= 0) return;
    const Vector3 a = view.WorldToScreen(WorldPosition(0));
    const Vector3 b = view.WorldToScreen(WorldPosition(1));
    const float w0 = startWidth * view.pixelsPerUnit;
    const float w1 = endWidth * view.pixelsPerUnit;
    // Half the wider end, added on every side, covers the line at any slant: widths of 4 and 10
    // pad by 5. Without it a line centred just off screen would vanish while its edge still
    // showed.
    const float pad = std::max(w0, w1) * 0.5f;
    const Rect box = Rect::MinMax({std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad},
                                  {std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad});
    if (!view.screenRect().Overlaps(box)) return;
    if (sprite && sprite->hasTexture()) {
        // The picture's top edge runs across the start of the line, its bottom across the end.
        out.AddTexturedQuad(sprite->texture, sprite->rect, LineOutline({a.x, a.y}, {b.x, b.y}, w0, w1), color,
                            flashColor, flashAmount);
    } else {
        out.AddLine({a.x, a.y}, {b.x, b.y}, w0, w1, color);
    }
}

} // namespace engine
