/*
 * Opens a zip archive through libzip and returns entries as whole strings, turning failures into
 * ConvertError. Has and Read both find entries through Locate, so they agree on which names exist.
 * Read checks the entry's metadata before opening it, then compares the bytes received with the
 * declared size. The archive and each opened entry are held by smart pointers, so an exception
 * still closes them.
 */
#include "tools/xlsx2json/ZipPackage.h"

#include "tools/xlsx2json/ConvertError.h"

#include <zip.h>

#include <array>

namespace game {

namespace {

std::string OpenErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to `error`, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

} // namespace

void ZipPackage::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipPackage::ZipPackage(const std::string& path, uint64_t maxEntryBytes) : maxEntryBytes_(maxEntryBytes) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) throw ConvertError("not a readable xlsx workbook (" + OpenErrorText(code) + ")");
    archive_.reset(archive);
}

// A move leaves the source's pointer null, so the archive is discarded once, by its last owner.
ZipPackage::~ZipPackage() = default;
ZipPackage::ZipPackage(ZipPackage&&) noexcept = default;
ZipPackage& ZipPackage::operator=(ZipPackage&&) noexcept = default;

int64_t ZipPackage::Locate(const std::string& name) const {
    // The exact match goes first, so when two names differ only in case, the one spelled as asked
    // wins. A negative result means neither search matched.
    int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
    // Part names of a workbook are not case-sensitive, and some writers change the case.
    if (index < 0) index = zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_NOCASE);
    return index;
}

bool ZipPackage::Has(const std::string& name) const { return Locate(name) >= 0; }

std::string ZipPackage::Read(const std::string& name) const {
    int64_t index = Locate(name);
    if (index < 0) throw ConvertError("the workbook has no part '" + name + "'");
    const auto entry = static_cast<zip_uint64_t>(index);

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), entry, 0, &stat) != 0) {
        throw ConvertError("part '" + name + "' is damaged (" + zip_strerror(archive_.get()) + ")");
    }
    // The size counts only when its valid bit is set; without this check an unknown size would
    // pass the limit as zero.
    if (!(stat.valid & ZIP_STAT_SIZE)) throw ConvertError("part '" + name + "' does not declare its size");
    // This must come before the reserve below, which allocates whatever size was declared.
    if (stat.size > maxEntryBytes_) {
        throw ConvertError("part '" + name + "' declares " + std::to_string(stat.size) +
                           " bytes, more than the limit of " + std::to_string(maxEntryBytes_));
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        throw ConvertError("part '" + name + "' is encrypted");
    }

    // Declared after the checks and closed on every exit from here, including the throws in the
    // loop.
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive_.get(), entry, 0));
    if (!file)
        throw ConvertError("part '" + name + "' cannot be opened (" + zip_strerror(archive_.get()) + ")");

    std::string content;
    content.reserve(static_cast<size_t>(stat.size));
    std::array<char, 16384> buffer;
    // Reads until libzip reports the end instead of stopping at the declared size, because extra
    // data and a checksum mismatch show up only there. An entry of 20000 bytes takes at least two
    // reads, 16384 and 3616 if the buffer is filled, plus one that returns 0.
    for (;;) {
        zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
        if (n < 0) {
            throw ConvertError("part '" + name + "' is damaged (" + zip_file_strerror(file.get()) + ")");
        }
        if (n == 0) break;
        // The declared size is only a claim: stop as soon as the data runs past it.
        if (content.size() + static_cast<size_t>(n) > stat.size) {
            throw ConvertError("part '" + name + "' holds more data than the " + std::to_string(stat.size) +
                               " bytes it declares");
        }
        content.append(buffer.data(), static_cast<size_t>(n));
    }
    // The loop has ruled out too much data, so a difference here means the data ended early. An
    // empty entry passes with 0 equal to 0 and returns an empty string.
    if (content.size() != stat.size) {
        throw ConvertError("part '" + name + "' is truncated (" + std::to_string(content.size()) + " of " +
                           std::to_string(stat.size) + " bytes)");
    }
    return content;
}

} // namespace game
