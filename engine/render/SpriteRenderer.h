#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

#include <array>

namespace engine {

/// Draws a sprite at its object's transform: the sprite's pivot at the object's position,
/// one world unit per `pixelsPerUnit` pixels, turned, scaled and mirrored with the transform.
class SpriteRenderer : public RenderComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s) : sprite(s) {}

    /// The picture (not owned: it belongs to its atlas or the placeholder table); nothing is
    /// drawn while null.
    const Sprite* sprite = nullptr;
    /// Tint multiplied into the picture; its alpha fades it (0 draws nothing).
    Color color = Color::white();
    /// Mirror the picture about its pivot, left to right / top to bottom.
    bool flipX = false;
    bool flipY = false;

    /// The sprite's corners in world space, as the source's top-left, top-right,
    /// bottom-right and bottom-left corners (flips applied).
    std::array<Vector3, 4> WorldCorners() const;
    /// The axis-aligned world box around the drawn picture (empty at the object's position
    /// without a sprite).
    Bounds bounds() const;

    /// Appends this renderer's command unless it lies off screen or is fully transparent.
    void Draw(const RenderView& view, DrawList& out) const override;
    /// Tests the picture's world box, kept while the transform, the sprite and the flips stay.
    bool MayShow(const RenderView& view) const override;

private:
    std::array<Vector2, 4> LocalCorners() const;

    // The world box of the drawn picture and what it was worked out from.
    mutable Vector2 boxMin_{};
    mutable Vector2 boxMax_{};
    mutable const Sprite* boxSprite_ = nullptr;
    mutable uint32_t boxVersion_ = 0;
    mutable bool boxFlipX_ = false;
    mutable bool boxFlipY_ = false;
    mutable bool boxKept_ = false;
};

} // namespace engine
