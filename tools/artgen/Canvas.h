#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace artgen {

/// Pixel rectangle, origin at the top left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

/// An ARGB32 cairo image surface with its drawing context; owns both.
class Canvas {
public:
    /// A fully transparent canvas of `width` x `height` pixels (at least 1 x 1).
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// The drawing context; valid for the canvas' lifetime.
    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }

    /// Alpha of a pixel in [0, 255]; 0 outside the canvas.
    int AlphaAt(int x, int y) const;
    /// Straight-alpha RGBA of a pixel, channels 0..255.
    void PixelAt(int x, int y, int rgba[4]) const;
    /// Smallest rectangle holding every pixel with alpha above `threshold`; empty when none.
    PixelRect OpaqueBounds(int threshold = 2) const;
    /// A copy of `rect` of this canvas, grown by `margin` transparent pixels on each side.
    Canvas Cropped(const PixelRect& rect, int margin) const;
    /// Writes the canvas as PNG (straight alpha); throws std::runtime_error on failure.
    void WritePng(const std::string& path) const;
    /// The canvas as the bytes of a PNG file; throws std::runtime_error on failure.
    std::vector<unsigned char> PngBytes() const;

private:
    int width = 0, height = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

} // namespace artgen
