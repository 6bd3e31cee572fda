#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Textures.h"

#include <string>

namespace engine {

/// Pixel insets of a nine-slice sprite: the edges that keep their size when it is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool isEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

/// A picture: a rectangle of an atlas image with a pivot and a scale. Sprites belong to their
/// atlas (or, for placeholders, to the placeholder table) and live for the run; renderers
/// point at them.
struct Sprite {
    std::string name;
    /// The atlas image; kNoTexture for a placeholder, which is drawn as a solid rectangle.
    TextureId texture = kNoTexture;
    /// Where the picture lies in the image, in pixels from the image's top left.
    Rect rect;
    /// The point the sprite is placed by, as fractions of its size from its bottom left.
    Vector2 pivot{0.5f, 0.5f};
    /// Pixels of the picture per world unit (metre).
    float pixelsPerUnit = 100;
    /// Nine-slice insets in pixels (all zero for a plain sprite).
    SpriteBorder border;
    /// The colour a placeholder is filled with (white for real art).
    Color placeholderColor = Color::white();

    /// Width and height in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    /// The picture's box in its own space (the pivot at the origin), in world units.
    Bounds bounds() const;
    bool hasTexture() const { return texture != kNoTexture; }

    /// A solid rectangle of `width` x `height` metres, pivot in the middle, filled with
    /// `color`: stands in for art that does not exist yet. Equal requests share one sprite,
    /// which lives for the process.
    static const Sprite* Placeholder(float widthMetres, float heightMetres, Color color = Color::white());
};

} // namespace engine
