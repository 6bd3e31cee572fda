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

/// Tables of the CRC-32 below: kCrcTables[0][b] is the CRC of the byte b, kCrcTables[k][b] that
/// of b followed by k zero bytes, so eight bytes go in one step ("slicing by eight").
inline constexpr std::array<std::array<uint32_t, 256>, 8> kCrcTables = [] {
    std::array<std::array<uint32_t, 256>, 8> tables{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (uint32_t n = 0; n < 256; ++n) {
            const uint32_t previous = tables[k - 1][n];
            tables[k][n] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    }
    return tables;
}();

/// CRC-32 (IEEE 802.3, reflected, as zlib and PNG compute it) of `bytes`. The game checks a
/// whole bundle of several megabytes as it opens it, at every start, so the loop takes eight
/// bytes a step on plain pointers: quick in a debug build and under the sanitizers too.
inline uint32_t Crc32(std::span<const uint8_t> bytes) {
    const uint32_t* t[8];
    for (std::size_t k = 0; k < 8; ++k) t[k] = kCrcTables[k].data();
    uint32_t crc = 0xFFFFFFFFu;
    const uint8_t* p = bytes.data();
    const uint8_t* const end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        const uint32_t low = crc ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                    uint32_t(p[3]) << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; p != end; ++p) crc = t[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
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
