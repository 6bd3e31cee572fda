/*
 * Turns a PNG file into four-byte pixels written directly into the caller's buffer. Read checks
 * the signature, sets up libpng and calls Run, which plants the jump target and lets Decode do the
 * work. A libpng error goes through OnError, which stores its text in the shared Context and jumps
 * back into Run. Read then frees libpng's structures, closes the file and words the error from
 * what Run left behind.
 */
#include "engine/backend/sdl/PngReader.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct Context {
    const PngReader::Destination* destination = nullptr;
    // Owned by Read's frame, so a jump out of Decode skips no destructor.
    std::vector<png_bytep>* rows = nullptr;
    char message[256] = {};
};

// Must not return, since libpng treats an error as final; the text is copied first, cut to 255
// characters.
void OnError(png_structp png, png_const_charp message) {
    auto* context = static_cast<Context*>(png_get_error_ptr(png));
    std::snprintf(context->message, sizeof context->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Everything libpng may jump out of lives in here, with nothing of this frame live across the
// jump; false when there is nowhere to put the pixels.
bool Decode(png_structp png, png_infop info, Context& context) {
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque filler goes in only where neither the colour type nor a tRNS chunk supplies alpha,
    // which keeps pixels at four bytes.
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    int pitch = 0;
    uint8_t* first = (*context.destination)(static_cast<int>(width), static_cast<int>(height), pitch);
    if (!first) return false;
    context.rows->resize(height);
    // The cast widens before multiplying: row 20000 at a pitch of 120000 starts 2400000000 bytes
    // in, past a 32-bit int.
    for (png_uint_32 y = 0; y < height; ++y)
        (*context.rows)[y] = first + static_cast<std::ptrdiff_t>(y) * pitch;
    png_read_image(png, context.rows->data());
    // Reads on to the end chunk, so a file cut off after its pixels still fails.
    png_read_end(png, nullptr);
    return true;
}

// After a jump, gaveUp keeps the false it came in with, which is how Read tells a libpng error
// from a refused buffer.
bool Run(png_structp png, png_infop info, Context& context, bool& gaveUp) {
    if (setjmp(png_jmpbuf(png))) return false;
    gaveUp = !Decode(png, info, context);
    return !gaveUp;
}
} // namespace

bool PngReader::Read(const std::string& path, const Destination& destination, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, 8) != 0) {
        std::fclose(file);
        error = path + " is not a PNG file";
        return false;
    }
    std::vector<png_bytep> rows;
    Context context;
    context.destination = &destination;
    context.rows = &rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool gaveUp = false;
    bool read = false;
    if (png && info) {
        png_init_io(png, file);
        // The signature check already consumed these 8 bytes, and libpng would otherwise expect
        // them next.
        png_set_sig_bytes(png, 8);
#ifdef PNG_IGNORE_ADLER32
        // Every chunk's CRC-32 is still checked (a damaged file is still refused); the second
        // checksum zlib would work out over all the pixels again adds nothing to it.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        read = Run(png, info, context, gaveUp);
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(file);
    if (!read) error = gaveUp ? "no room for the pixels of " + path : path + ": " + context.message;
    return read;
}

} // namespace engine
