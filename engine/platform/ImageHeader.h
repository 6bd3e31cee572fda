#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// What the first bytes of a picture file declare, read without decoding anything: the
/// format (PNG or JPEG, told by the bytes, never by a name or an address) and the size.
struct ImageHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0;
    int height = 0;

    /// The header of `bytes`, or nothing (with the reason in `error`) when they are not a PNG
    /// or a JPEG file, or declare no usable size. A PNG must also be whole: every chunk inside
    /// the bytes with its checksum right, up to its end chunk.
    static std::optional<ImageHeader> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace engine
