#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/CountedField.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>

namespace engine {

/// Counts every change of any sprite renderer's picture or flips (SpriteRenderer::looksChanges).
inline uint64_t gSpriteLookChanges = 0;

/// Draws a sprite at its object's transform: the sprite's pivot at the object's position,
/// one world unit per `pixelsPerUnit` pixels, turned, scaled and mirrored with the transform.
class SpriteRenderer final : public RenderComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s) : sprite(s) {}

    /// The picture (not owned: it belongs to its atlas or the placeholder table); nothing is
    /// drawn while null.
    CountedField<const Sprite*, &gSpriteLookChanges> sprite = nullptr;
    /// Tint multiplied into the picture; its alpha fades it (0 draws nothing).
    Color color = Color::white();
    /// Mirror the picture about its pivot, left to right / top to bottom.
    CountedField<bool, &gSpriteLookChanges> flipX = false;
    CountedField<bool, &gSpriteLookChanges> flipY = false;

    /// Rises whenever the picture or a flip of any sprite renderer changes: the world box of
    /// one whose transform's worldVersion stayed holds while this stays too.
    static uint64_t looksChanges() { return gSpriteLookChanges; }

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

    /// The world box of the drawn picture (what MayShow tests), from the transform as it is
    /// now; false, leaving the box alone, without a sprite.
    bool WorldBox(Vector2& lo, Vector2& hi) const;
    /// The world rectangle MayShow tests boxes against in `view`: the screen a pixel wider on
    /// every side than Draw's own test. False when the view cannot cull by world boxes
    /// (turned, or without a scale): then every picture may show.
    static bool ShowRect(const RenderView& view, Vector2& lo, Vector2& hi);
    /// MayShow's test of a world box against ShowRect's rectangle.
    static bool BoxInRect(Vector2 lo, Vector2 hi, Vector2 rectLo, Vector2 rectHi) {
        return hi.x >= rectLo.x && lo.x <= rectHi.x && hi.y >= rectLo.y && lo.y <= rectHi.y;
    }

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
