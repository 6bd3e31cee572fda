#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct zip;

namespace game {

/// Read-only access to the entries of a zip archive (the container of an xlsx workbook).
/// Every entry is read through a bounded buffer and refused when it declares, or turns out
/// to have, more than `maxEntryBytes` of content, so a crafted archive cannot exhaust memory.
class ZipPackage {
public:
    /// Opens the archive at `path`. Throws ConvertError when it is missing, unreadable or not
    /// a zip archive.
    ZipPackage(const std::string& path, uint64_t maxEntryBytes);
    /// Closes the archive without writing to it.
    ~ZipPackage();
    /// Moves the open archive; the source is left closed.
    ZipPackage(ZipPackage&&) noexcept;
    ZipPackage& operator=(ZipPackage&&) noexcept;

    /// True when the archive has an entry named `name` (exact, else ignoring letter case).
    bool Has(const std::string& name) const;
    /// The whole uncompressed content of entry `name`. Throws ConvertError when the entry is
    /// missing, encrypted, damaged (bad data or checksum), or larger than the limit or than it
    /// declares.
    std::string Read(const std::string& name) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    int64_t Locate(const std::string& name) const;

    std::unique_ptr<zip, Closer> archive_;
    uint64_t maxEntryBytes_;
};

} // namespace game
