/*
 * Parses a bundle from memory into named pictures, accepting it whole or not at all. Open reads
 * the fixed header through a Cursor, checks each header field and the checksum, then walks the
 * pictures in order, copying each one out. Every failure returns at once with a reason, and the
 * partly filled bundle is dropped. The PNG data itself is not decoded here; only its opening chunk
 * is compared with the stated size.
 */
#include "engine/resources/AssetBundle.h"

#include "engine/resources/BundleFormat.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

namespace fmt = bundle_format;

/// Reads little-endian numbers off the front of a span, noting when it runs short.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : rest_(bytes) {}
    // All or nothing: when fewer than `n` bytes are left, neither `out` nor the position changes.
    // The span handed out points into the caller's bytes and copies nothing.
    bool Take(std::size_t n, std::span<const uint8_t>& out) {
        if (rest_.size() < n) return false;
        out = rest_.first(n);
        rest_ = rest_.subspan(n);
        return true;
    }
    // The low byte comes first, so the bytes 34 12 (hex) read as 0x1234. U32 joins two such
    // halves, low half first.
    bool U16(uint32_t& v) {
        std::span<const uint8_t> b;
        if (!Take(2, b)) return false;
        v = b[0] | (uint32_t(b[1]) << 8);
        return true;
    }
    bool U32(uint32_t& v) {
        uint32_t lo = 0, hi = 0;
        if (!U16(lo) || !U16(hi)) return false;
        v = lo | (hi << 16);
        return true;
    }
    std::size_t left() const { return rest_.size(); }

private:
    std::span<const uint8_t> rest_;
};

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its numbers with the high byte first, unlike the bundle around it, so Cursor can't
// read them.
uint32_t Big32(std::span<const uint8_t> b) {
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

// A PNG whose header chunk states the size the bundle gives it.
bool PngOfSize(std::span<const uint8_t> png, uint32_t width, uint32_t height) {
    // 33 bytes are the 8-byte signature plus the whole IHDR chunk: 4 for its length, 4 for its
    // type, 13 of data and 4 of checksum. Width and height open the data, at offsets 8 and 12 of
    // the chunk.
    if (png.size() < 33 || !std::equal(kPngSignature.begin(), kPngSignature.end(), png.begin())) return false;
    const std::span<const uint8_t> ihdr = png.subspan(8, 25);
    if (Big32(ihdr.first(4)) != 13 || !std::equal(ihdr.begin() + 4, ihdr.begin() + 8, "IHDR")) return false;
    return Big32(ihdr.subspan(8, 4)) == width && Big32(ihdr.subspan(12, 4)) == height;
}

} // namespace

std::optional<AssetBundle> AssetBundle::Open(std::span<const uint8_t> bytes, std::string& error) {
    Cursor in(bytes);
    std::span<const uint8_t> magic;
    uint32_t version = 0, flags = 0, count = 0, crc = 0;
    if (!in.Take(4, magic) || !in.U16(version) || !in.U16(flags) || !in.U32(count) || !in.U32(crc)) {
        error = "shorter than its header (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    if (!std::equal(fmt::kMagic.begin(), fmt::kMagic.end(), magic.begin())) {
        error = "not an asset bundle";
        return std::nullopt;
    }
    if (version != fmt::kVersion) {
        error = "bundle version " + std::to_string(version) + ", this game reads " +
                std::to_string(fmt::kVersion);
        return std::nullopt;
    }
    if (flags != 0) {
        error = "unknown bundle flags " + std::to_string(flags);
        return std::nullopt;
    }
    // Checked before the count is used to reserve memory.
    if (count > fmt::kMaxEntries) {
        error = "claims " + std::to_string(count) + " pictures";
        return std::nullopt;
    }
    // The header reads above took 4 + 2 + 2 + 4 + 4 = 16 bytes, so this subspan can't start past
    // the end. The checksum leaves out the header, whose fields are checked one by one instead.
    if (fmt::Crc32(bytes.subspan(fmt::kHeaderSize)) != crc) {
        error = "damaged (its checksum does not match)";
        return std::nullopt;
    }
    AssetBundle bundle;
    bundle.entries_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameSize = 0, width = 0, height = 0, size = 0;
        std::span<const uint8_t> name, png;
        // The chain follows the file's field order and stops at the first failure. Each length is
        // held to its limit before that many bytes are taken; a length over its limit is reported
        // as cut short too.
        const bool read = in.U16(nameSize) && nameSize > 0 && nameSize <= fmt::kMaxNameBytes &&
                          in.Take(nameSize, name) && in.U16(width) && in.U16(height) && in.U32(size) &&
                          size <= fmt::kMaxEntryBytes && in.Take(size, png);
        if (!read) {
            error = "picture " + std::to_string(i + 1) + " of " + std::to_string(count) + " is cut short";
            return std::nullopt;
        }
        if (width == 0 || height == 0 || width > fmt::kMaxSide || height > fmt::kMaxSide ||
            !PngOfSize(png, width, height)) {
            error = "picture " + std::to_string(i + 1) + " is not a PNG of its stated size";
            return std::nullopt;
        }
        // Name and picture are copied, so the bundle doesn't need `bytes` once Open returns.
        bundle.entries_.push_back({std::string(name.begin(), name.end()), int(width), int(height),
                                   std::vector<uint8_t>(png.begin(), png.end())});
    }
    if (in.left() != 0) {
        error = std::to_string(in.left()) + " bytes after the last picture";
        return std::nullopt;
    }
    return bundle;
}

const AssetBundle::Entry* AssetBundle::Find(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

} // namespace engine
