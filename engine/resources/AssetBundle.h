#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A bundle of named pictures read from one file (docs/formats/asset-bundle.md). Opening
/// checks the whole file (header, every length, the checksum, each picture's PNG signature
/// and size), so a truncated or damaged bundle is refused as a whole, never half read.
class AssetBundle {
public:
    /// One picture: its name, size in pixels and PNG file.
    struct Entry {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> png;
    };

    /// The bundle in `bytes` (its first byte already unscrambled), or nothing with the reason
    /// in `error`.
    static std::optional<AssetBundle> Open(std::span<const uint8_t> bytes, std::string& error);

    /// Every picture, in file order.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The first picture named `name`, or nullptr.
    const Entry* Find(std::string_view name) const;
    /// Hands the pictures over, leaving the bundle empty.
    std::vector<Entry> TakeEntries() && { return std::move(entries_); }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
