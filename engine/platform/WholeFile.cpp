/*
 * Writes byte strings to files and reports a failed step as one error line; Replace builds on
 * Write, sending the bytes to a neighbouring file first and then renaming it over the target.
 */
#include "engine/platform/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

bool WholeFile::Write(const std::string& path, std::string_view bytes, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    // A short count leaves its reason in errno, which is saved here before fflush and fclose can
    // overwrite it.
    int problem = written == bytes.size() ? 0 : errno;
    // The last bytes reach the disk only at the flush: a full disk shows up here.
    if (std::fflush(file) != 0 && problem == 0) problem = errno;
    // Closes even after an earlier failure, so the handle is not leaked, and keeps the first error
    // found.
    if (std::fclose(file) != 0 && problem == 0) problem = errno;
    if (problem != 0 || written != bytes.size()) {
        // EIO covers a short write that left errno at 0.
        error = "cannot write " + path + ": " + std::strerror(problem != 0 ? problem : EIO);
        return false;
    }
    return true;
}

bool WholeFile::Replace(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string part = path + ".part";
    std::error_code ec;
    if (!Write(part, bytes, error)) {
        std::filesystem::remove(part, ec);
        error = "cannot write " + path + error.substr(error.find(':'));
        return false;
    }
    std::filesystem::rename(part, path, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace engine
