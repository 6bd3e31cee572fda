/*
 * Works out a sprite's box around its pivot and hands out shared solid-colour placeholders from a
 * table that only grows.
 */
#include "engine/render/Sprite.h"

#include <deque>

namespace engine {

namespace {
// Placeholders are made while templates are built; a deque keeps handed-out pointers valid.
std::deque<Sprite>& PlaceholderTable() {
    static std::deque<Sprite> table;
    return table;
}

constexpr float kPlaceholderPixelsPerUnit = 100;
} // namespace

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // The offset from pivot to middle: a 2 by 1 sprite with pivot (0, 0) has its centre at (1,
    // 0.5).
    const Vector2 centre{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
    return {Vector3(centre), Vector3(s.x * 0.5f, s.y * 0.5f, 0)};
}

const Sprite* Sprite::Placeholder(float widthMetres, float heightMetres, Color color) {
    std::deque<Sprite>& table = PlaceholderTable();
    const float w = widthMetres * kPlaceholderPixelsPerUnit;
    const float h = heightMetres * kPlaceholderPixelsPerUnit;
    for (const Sprite& s : table) {
        // Matching is exact on the scaled pixel size and colour, so even slightly different sizes
        // each get their own entry.
        if (s.rect.width == w && s.rect.height == h && s.placeholderColor == color) return &s;
    }
    Sprite& s = table.emplace_back();
    s.name = "Placeholder";
    s.rect = {0, 0, w, h};
    s.pixelsPerUnit = kPlaceholderPixelsPerUnit;
    s.placeholderColor = color;
    return &s;
}

} // namespace engine
