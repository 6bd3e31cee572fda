#include "engine/backend/sdl/PngFile.h"

#include "engine/platform/WholeFile.h"

#include <SDL_image.h>
#include <png.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// A write-only stream into a growing buffer: SDL has no growable memory stream of its own.
struct Buffer {
    std::vector<unsigned char> bytes;
    std::size_t at = 0;
};

Buffer& Of(SDL_RWops* ops) { return *static_cast<Buffer*>(ops->hidden.unknown.data1); }

Sint64 SizeOf(SDL_RWops* ops) { return static_cast<Sint64>(Of(ops).bytes.size()); }

Sint64 Seek(SDL_RWops* ops, Sint64 offset, int whence) {
    Buffer& b = Of(ops);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(b.at);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(b.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start");
    b.at = static_cast<std::size_t>(to);
    return to;
}

std::size_t Read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

std::size_t Write(SDL_RWops* ops, const void* data, std::size_t size, std::size_t count) {
    Buffer& b = Of(ops);
    const std::size_t n = size * count;
    if (b.at + n > b.bytes.size()) b.bytes.resize(b.at + n);
    std::memcpy(b.bytes.data() + b.at, data, n);
    b.at += n;
    return count;
}

int Close(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
}

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

void PngWarning(png_structp, png_const_charp) {}

// libpng reports errors by jumping back to its setjmp: the rows are written in their own
// function so nothing of this frame is live across the jump.
void WriteRows(png_structp png, png_infop info, const SDL_Surface* argb) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(argb->w), static_cast<png_uint_32>(argb->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // ARGB8888 lies in memory as blue, green, red, alpha.
    png_set_bgr(png);
    for (int y = 0; y < argb->h; ++y) {
        png_write_row(png, static_cast<png_const_bytep>(argb->pixels) +
                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    }
    png_write_end(png, info);
}

bool Encode(png_structp png, png_infop info, const SDL_Surface* argb, std::vector<unsigned char>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, AppendPng, FlushNothing);
    // Screenshots are written while the game waits: the fastest compression, rows unfiltered.
    // The file is about a seventh larger than at the default level and written several times faster.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    WriteRows(png, info, argb);
    return true;
}

// The PNG of `surface` into `out`; false with `error` set when it cannot be encoded.
bool EncodePng(SDL_Surface* surface, std::vector<unsigned char>& out, std::string& error) {
    if (!surface) {
        error = "no picture";
        return false;
    }
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool locked = SDL_MUSTLOCK(argb) ? SDL_LockSurface(argb) == 0 : true;
    const bool encoded = png && info && locked && Encode(png, info, argb, out);
    if (locked && SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (argb != surface) SDL_FreeSurface(argb);
    if (!encoded) error = "cannot encode the picture as a PNG";
    return encoded;
}

bool WriteAll(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    return WholeFile::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
}

// Encodes with `encode` into memory, then writes the file with every error checked.
template <class Encode>
bool EncodeAndWrite(const std::string& path, std::string& error, const Encode& encode) {
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    Buffer buffer;
    SDL_RWops* ops = SDL_AllocRW();
    if (!ops) {
        error = SDL_GetError();
        return false;
    }
    ops->size = SizeOf;
    ops->seek = Seek;
    ops->read = Read;
    ops->write = Write;
    ops->close = Close;
    ops->hidden.unknown.data1 = &buffer;
    // Closes (frees) the stream whatever the outcome.
    if (encode(ops) != 0) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }

    return WriteAll(path, buffer.bytes, error);
}

} // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    std::vector<unsigned char> bytes;
    return EncodePng(surface, bytes, error) && WriteAll(path, bytes, error);
}

bool PngFile::SaveJpeg(SDL_Surface* surface, const std::string& path, int quality, std::string& error) {
    return EncodeAndWrite(path, error,
                          [&](SDL_RWops* ops) { return IMG_SaveJPG_RW(surface, ops, 1, quality); });
}

bool PngFile::SaveByExtension(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto endsWith = [&](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return lower.size() >= n && lower.compare(lower.size() - n, n, tail) == 0;
    };
    if (endsWith(".jpg") || endsWith(".jpeg")) return SaveJpeg(surface, path, 92, error);
    return Save(surface, path, error);
}

} // namespace engine
