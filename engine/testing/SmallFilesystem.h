#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// A small filesystem of its own for tests of full disks: a tmpfs of `bytes` mounted on a
/// fresh folder in a mount namespace private to the test process (so nothing outside sees it
/// and it goes with the process). Mounting needs root or CAP_SYS_ADMIN; check ok() and skip
/// the test with why() otherwise.
class SmallFilesystem {
public:
    explicit SmallFilesystem(std::size_t bytes);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool ok() const { return mounted_; }
    /// Why it could not be mounted.
    const std::string& why() const { return why_; }
    /// The folder it is mounted on.
    const std::filesystem::path& path() const { return path_; }

    /// Fills the free space with a file until the disk refuses more; returns the bytes written.
    std::size_t Fill();
    /// Removes the filling file: the space is back.
    void Free();

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace engine
