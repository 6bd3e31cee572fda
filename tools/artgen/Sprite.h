#pragma once

#include "tools/artgen/Canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace artgen {

/// Pixel insets of a 9-slice sprite: the borders that keep their size when the sprite is stretched.
struct Border {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// One painted picture on its way into an atlas.
struct Sprite {
    std::string name;
    Canvas image{1, 1};
    /// Pivot, normalised: (0, 0) is the bottom-left corner of the picture, (1, 1) the top right.
    double pivotX = 0.5, pivotY = 0.5;
    std::optional<Border> border;
};

/// The sprites of one atlas with its scale.
struct AtlasContent {
    std::string name;
    /// Pixels per world unit (metre) of every sprite of the atlas.
    double pixelsPerUnit = 100;
    std::vector<Sprite> sprites;
};

/// Where a sprite ended up, as written to the atlas JSON.
struct PlacedSprite {
    std::string name;
    PixelRect rect;
    double pivotX = 0.5, pivotY = 0.5;
    std::optional<Border> border;
};

/// A finished atlas: its picture and the placement of every sprite.
struct Atlas {
    std::string name;
    double pixelsPerUnit = 100;
    Canvas image{1, 1};
    std::vector<PlacedSprite> sprites;

    /// The placed sprite named `spriteName`, or null.
    const PlacedSprite* Find(const std::string& spriteName) const;
};

} // namespace artgen
