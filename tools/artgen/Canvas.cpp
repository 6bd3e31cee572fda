/*
 * Wraps a cairo image and its context so that painters can draw, and the result can then be
 * probed, measured, cropped or saved. Pixel reads flush the surface first, because cairo may still
 * hold drawing that has not reached memory. Pixels are stored premultiplied, so code that hands
 * out colours divides by alpha. PNG output takes two routes: libpng for files, with its settings
 * tuned for decoding, and cairo's own writer for bytes in memory. A moved-from canvas holds null
 * pointers and may only be destroyed or assigned to.
 */
#include "tools/artgen/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace artgen {

// Zero or negative sizes are raised to 1, so an empty crop still yields a valid image.
Canvas::Canvas(int w, int h) : width(std::max(1, w)), height(std::max(1, h)) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr = cairo_create(surface);
    // Cairo reports failure through a status on the returned object, not through a null pointer,
    // so this check also catches sizes it refuses.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " image");
    }
}

Canvas::~Canvas() {
    // The pointers are null after a move, which leaves nothing to release here.
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
}

// Taking the pointers and leaving null behind keeps two canvases from freeing the same surface.
Canvas::Canvas(Canvas&& o) noexcept
    : width(o.width), height(o.height), surface(std::exchange(o.surface, nullptr)),
      cr(std::exchange(o.cr, nullptr)) {}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
    // Without this test a self-assignment would destroy the surface and then keep using it.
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
    // The pixel is one native-endian 32-bit word, so shifting finds alpha on any byte order. Rows
    // are located by stride, which cairo may make longer than width * 4.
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
    // Transparent pixels keep the zeros set above, which also avoids dividing by zero.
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
    // The bounds start inverted, so the first pixel that passes sets all four edges, and x1 still
    // at -1 afterwards means none did.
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
    // Both edges are inclusive, hence the + 1: columns 3 to 5 are 3 pixels wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas Canvas::Cropped(const PixelRect& rect, int margin) const {
    Canvas out(rect.w + 2 * margin, rect.h + 2 * margin);
    cairo_surface_flush(surface);
    // The offset puts the rectangle's corner at (margin, margin). With rect.x = 10 and margin = 2
    // the source is shifted by -8, so its column 10 lands in column 2.
    cairo_set_source_surface(out.cr, surface, margin - rect.x, margin - rect.y);
    cairo_paint(out.cr);
    return out;
}

namespace {
// libpng reports errors by jumping back to its setjmp: the rows are written in a function of
// their own so nothing of this frame is live across the jump.
void WriteRows(png_structp png, png_infop info, const std::vector<png_bytep>& rows, int w, int h) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, info);
}

bool Encode(png_structp png, png_infop info, std::FILE* file, const std::vector<png_bytep>& rows, int w,
            int h) {
    // A libpng error jumps back here and makes setjmp return nonzero. It has to be armed before
    // the calls below, and returning false leaves the cleanup to the caller.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // The game decodes these at start: the fastest compression with unfiltered rows decodes
    // three to five times faster than the default for files about a third larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    WriteRows(png, info, rows, w, h);
    return true;
}
} // namespace

void Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB; the atlases are straight RGBA.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The row pointers lead into this buffer, so it must stay alive and unresized until encoding
    // is done.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        unsigned char* out =
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        rows[static_cast<std::size_t>(y)] = out;
        const unsigned char* in = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x, out += 4) {
            uint32_t p = 0;
            std::memcpy(&p, in + x * 4, 4);
            const uint32_t a = p >> 24;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Adding half of alpha rounds to the nearest value: 64 stored at alpha 128 gives
            // (16320 + 64) / 128 = 128, where plain division would give 127.
            out[0] = static_cast<unsigned char>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            out[1] = static_cast<unsigned char>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            out[2] = static_cast<unsigned char>(((p & 0xFF) * 255 + a / 2) / a);
            out[3] = static_cast<unsigned char>(a);
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Each step runs only if the one before it succeeded, so a file that cannot be opened falls
    // through to the single throw at the end.
    png_structp png =
        file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = png && info && Encode(png, info, file, rows, width, height);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered data, so a full disk may show up only here. It also has to happen
    // before the throw, or the file would stay open.
    if (file && std::fclose(file) != 0) written = false;
    if (!written) throw std::runtime_error("cannot write " + path);
}

std::vector<unsigned char> Canvas::PngBytes() const {
    cairo_surface_flush(surface);
    std::vector<unsigned char> out;
    // Cairo delivers the PNG in chunks, in order, and the closure pointer carries the output
    // vector. The lambda captures nothing because cairo takes a plain function pointer.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &out) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return out;
}

} // namespace artgen
