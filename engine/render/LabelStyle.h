#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The rules every backend that sets text commands into label pictures shares, so labels
/// look, cache and sit alike whatever draws them: the sizes labels are set at, their outline,
/// the key of a label's cache entry, and where a finished label goes on the screen.
class LabelStyle {
public:
    /// The size a label is set at for `pixelSize`: whole pixels up to 24, then steps of 2, 4
    /// and 8 pixels as sizes grow, within 4..512. A label whose size animates reuses a few
    /// pictures, drawn scaled to the exact size.
    static int SetSize(float pixelSize);
    /// Drawn size / set size (1 when they are within half a pixel).
    static float Scale(float pixelSize);
    /// The outline in set pixels; 0 when the command has none.
    static int OutlinePixels(const DrawCommand& c, float scale);
    /// The outline's alpha relative to the text's, so a label that fades as a whole keeps one picture.
    static uint8_t RelativeOutlineAlpha(const DrawCommand& c);
    /// The width lines break at in set pixels; 0 without wrapping.
    static int WrapWidth(const DrawCommand& c, float scale);
    /// A channel as a byte.
    static uint8_t Byte(float v);

    /// The cache key of the label of `c` (text `text`, face `font`) into `key` (cleared first):
    /// everything that changes its picture, and nothing that does not (its alpha, its box).
    static void MakeKey(std::string& key, const DrawCommand& c, std::string_view text, std::string_view font);

    /// A label's place on the screen (pixels, y up). Backends round its corner to whole pixels
    /// of their own output, so the glyphs stay sharp.
    struct Quad {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    /// Where a label picture of `width` x `height` pixels, with `outline` pixels of outline
    /// around its text, drawn at `scale`, goes in the box of `c` by its alignment.
    static Quad Place(const DrawCommand& c, int width, int height, int outline, float scale);
    /// The corners of `q` with its top-left corner on whole pixels and its size kept, in the
    /// order top-left, top-right, bottom-right, bottom-left (y up).
    static std::array<Vector2, 4> WholePixelCorners(const Quad& q);
};

} // namespace engine
