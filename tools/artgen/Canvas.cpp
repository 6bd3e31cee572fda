#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace artgen {

Canvas::Canvas(int w, int h) : width(std::max(1, w)), height(std::max(1, h)) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " image");
    }
}

Canvas::~Canvas() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
}

Canvas::Canvas(Canvas&& o) noexcept
    : width(o.width), height(o.height), surface(std::exchange(o.surface, nullptr)),
      cr(std::exchange(o.cr, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    if (this != &o) {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        width = o.width;
        height = o.height;
        surface = std::exchange(o.surface, nullptr);
        cr = std::exchange(o.cr, nullptr);
    }
    return *this;
}

int Canvas::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    return static_cast<int>(px >> 24);
}

void Canvas::PixelAt(int x, int y, int rgba[4]) const {
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
    int a = static_cast<int>(px >> 24);
    rgba[3] = a;
    if (a == 0) return;
    // Cairo stores premultiplied colour; undo it so callers see the colour as saved.
    rgba[0] = static_cast<int>(((px >> 16) & 0xff) * 255 / a);
    rgba[1] = static_cast<int>(((px >> 8) & 0xff) * 255 / a);
    rgba[2] = static_cast<int>((px & 0xff) * 255 / a);
}

PixelRect Canvas::OpaqueBounds(int threshold) const {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if (static_cast<int>(row[x] >> 24) > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas Canvas::Cropped(const PixelRect& rect, int margin) const {
    Canvas out(rect.w + 2 * margin, rect.h + 2 * margin);
    cairo_surface_flush(surface);
    cairo_set_source_surface(out.cr, surface, margin - rect.x, margin - rect.y);
    cairo_paint(out.cr);
    return out;
}

void Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace artgen
