#include "engine/backend/sdl/PngFile.h"

#include <SDL_image.h>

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

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::size_t written = std::fwrite(buffer.bytes.data(), 1, buffer.bytes.size(), file);
    int problem = written == buffer.bytes.size() ? 0 : errno;
    // The last bytes reach the disk only at the flush: a full disk shows up here.
    if (std::fflush(file) != 0 && problem == 0) problem = errno;
    if (std::fclose(file) != 0 && problem == 0) problem = errno;
    if (problem != 0 || written != buffer.bytes.size()) {
        error = "cannot write " + path + ": " + std::strerror(problem != 0 ? problem : EIO);
        return false;
    }
    return true;
}

} // namespace

bool PngFile::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    return EncodeAndWrite(path, error, [&](SDL_RWops* ops) { return IMG_SavePNG_RW(surface, ops, 1); });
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
