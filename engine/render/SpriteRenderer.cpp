/*
 * Places a sprite's rectangle through its object's transform, culls it against the view and
 * appends a quad to the draw list. Both the world-space and the screen-space paths start from the
 * same four pivot-relative corners, so flips and pivot agree between culling and drawing. The
 * cheap cull compares a cached world box with the view's rectangle; drawing repeats the test on
 * exact screen corners, which also covers turned views.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderView.h"

#include <algorithm>

namespace engine {

// Needs a non-null sprite, so callers test it first. A sprite 2 units wide with pivot.x 0.25 spans
// -0.5 to 1.5; flipX makes left 0.5 and right -1.5. The corner order stays the source's, so left
// may exceed right.
std::array<Vector2, 4> SpriteRenderer::LocalCorners() const {
    const Vector2 s = sprite->size();
    float left = -sprite->pivot.x * s.x;
    float right = left + s.x;
    float bottom = -sprite->pivot.y * s.y;
    float top = bottom + s.y;
    // Flipping moves the source's corners to the other side of the pivot, which mirrors the picture.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    return {Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}, Vector2{left, bottom}};
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    std::array<Vector3, 4> out{};
    if (!sprite) {
        out.fill(transform()->position());
        return out;
    }
    const std::array<Vector2, 4> local = LocalCorners();
    for (std::size_t i = 0; i < 4; ++i) out[i] = transform()->TransformPoint(Vector3(local[i]));
    return out;
}

Bounds SpriteRenderer::bounds() const {
    const std::array<Vector3, 4> c = WorldCorners();
    Vector3 lo = c[0];
    Vector3 hi = c[0];
    for (const Vector3& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool SpriteRenderer::WorldBox(Vector2& lo, Vector2& hi) const {
    if (!sprite) return false;
    const Affine3& m = transform()->localToWorld();
    const std::array<Vector2, 4> local = LocalCorners();
    // Inverted start values let the first corner set both ends of the box.
    lo = {1e30f, 1e30f};
    hi = {-1e30f, -1e30f};
    for (const Vector2& c : local) {
        const Vector3 p = m.Apply(Vector3(c));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return true;
}

bool SpriteRenderer::ShowRect(const RenderView& view, Vector2& lo, Vector2& hi) {
    if (view.rotated || view.pixelsPerUnit <= 0) return false;
    // One pixel in world units: 1280 pixels at 100 per unit give a half width of 6.4 + 0.01.
    const float margin = 1 / view.pixelsPerUnit;
    const float halfW = view.screenWidth * 0.5f / view.pixelsPerUnit + margin;
    const float halfH = view.screenHeight * 0.5f / view.pixelsPerUnit + margin;
    const Vector3& c = view.cameraPosition;
    lo = {c.x - halfW, c.y - halfH};
    hi = {c.x + halfW, c.y + halfH};
    return true;
}

bool SpriteRenderer::MayShow(const RenderView& view) const {
    if (!sprite || view.rotated || view.pixelsPerUnit <= 0) return true;
    const Transform& tr = *transform();
    // The box depends on just these inputs, so a moving camera reuses it. Anything new that shapes
    // LocalCorners must join this key, or culling would use a stale box.
    if (!boxKept_ || boxVersion_ != tr.worldVersion() || boxSprite_ != sprite || boxFlipX_ != flipX ||
        boxFlipY_ != flipY) {
        WorldBox(boxMin_, boxMax_);
        boxSprite_ = sprite;
        boxVersion_ = tr.worldVersion();
        boxFlipX_ = flipX;
        boxFlipY_ = flipY;
        boxKept_ = true;
    }
    Vector2 rectLo;
    Vector2 rectHi;
    // The result can be ignored because the first line has already ruled out the views ShowRect
    // refuses.
    ShowRect(view, rectLo, rectHi);
    return BoxInRect(boxMin_, boxMax_, rectLo, rectHi);
}

void SpriteRenderer::Draw(const RenderView& view, DrawList& out) const {
    if (!sprite || color.a <= 0) return;
    const Affine2 toScreen = view.LocalToScreen(*transform());
    const std::array<Vector2, 4> local = LocalCorners();
    std::array<Vector2, 4> corners{};
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = toScreen.Apply(local[i]);
        lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
        hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
    }
    if (!view.screenRect().Overlaps(Rect::MinMax(lo, hi))) return;
    if (sprite->hasTexture()) {
        out.AddTexturedQuad(sprite->texture, sprite->rect, corners, color, flashColor, flashAmount);
    } else {
        // A placeholder has no picture: its own colour stands in for the texture.
        const Color fill = Color::Lerp(sprite->placeholderColor * color, flashColor, flashAmount);
        // Alpha skips the flash blend, so a flash recolours a faded placeholder without making it
        // more opaque.
        out.AddSolidQuad(corners, {fill.r, fill.g, fill.b, sprite->placeholderColor.a * color.a});
    }
}

} // namespace engine
