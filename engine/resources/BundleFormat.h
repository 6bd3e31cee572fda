#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The asset bundle file of the game (docs/formats/asset-bundle.md): a header, then named
/// pictures one after the other. Shared by the reader (AssetBundle) and the tools that write
/// bundles, so both always agree. Header-only: the tools link nothing of the engine.
namespace engine::bundle_format {

/// "TWHB", the first four bytes of a bundle before its first byte is scrambled.
inline constexpr std::array<uint8_t, 4> kMagic = {'T', 'W', 'H', 'B'};
inline constexpr uint16_t kVersion = 1;
/// Bytes of the header: magic, version, flags (0), entry count, CRC-32 of everything after it.
inline constexpr std::size_t kHeaderSize = 16;
/// Limits a reader holds a bundle to; anything beyond is a damaged file.
inline constexpr uint32_t kMaxEntries = 65535;
inline constexpr std::size_t kMaxNameBytes = 255;
inline constexpr uint16_t kMaxSide = 2048;
inline constexpr uint32_t kMaxEntryBytes = 8u << 20;

/// The one-byte scramble of the file's first byte, and its inverse: rotate left by three,
/// then exclusive-or with 0x5C.
constexpr uint8_t Scramble(uint8_t b) { return static_cast<uint8_t>(((b << 3) | (b >> 5)) ^ 0x5C); }
constexpr uint8_t Unscramble(uint8_t s) {
    const uint8_t r = static_cast<uint8_t>(s ^ 0x5C);
    return static_cast<uint8_t>((r >> 3) | (r << 5));
}

/// CRC-32 (IEEE 802.3, reflected, as zlib and PNG compute it) of `bytes`.
inline uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

/// One picture to write: its name (UTF-8), its size in pixels and its PNG file.
struct Entry {
    std::string name;
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> png;
};

namespace detail {
inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
} // namespace detail

/// The bytes of a bundle holding `entries` in order, first byte not yet scrambled.
inline std::vector<uint8_t> Encode(const std::vector<Entry>& entries) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    detail::Put16(out, kVersion);
    detail::Put16(out, 0);
    detail::Put32(out, static_cast<uint32_t>(entries.size()));
    detail::Put32(out, 0);
    for (const Entry& e : entries) {
        detail::Put16(out, static_cast<uint32_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        detail::Put16(out, e.width);
        detail::Put16(out, e.height);
        detail::Put32(out, static_cast<uint32_t>(e.png.size()));
        out.insert(out.end(), e.png.begin(), e.png.end());
    }
    const uint32_t crc = Crc32(std::span<const uint8_t>(out).subspan(kHeaderSize));
    for (int i = 0; i < 4; ++i) out[12 + i] = static_cast<uint8_t>(crc >> (8 * i));
    return out;
}

} // namespace engine::bundle_format
