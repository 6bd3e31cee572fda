/*
 * Gives a test a tmpfs that can be filled to the last byte and emptied again. The constructor
 * makes a uniquely named folder, enters a private mount namespace and mounts there. A failing step
 * leaves its reason in why_ and mounted_ false. Fill and Free do not look at mounted_, so callers
 * check ok() first: without the mount they would write to the disk that holds the temporary
 * folder.
 */
#include "engine/testing/SmallFilesystem.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kFiller = "filler";

// Once per process: a mount namespace of our own, with nothing propagating back out.
bool PrivateMounts(std::string& why) {
    // -1 means not tried yet. The outcome and its reason are kept, so later instances reuse the
    // namespace or report the same failure.
    static int result = -1;
    static std::string reason;
    if (result < 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            reason = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
            // A new namespace inherits shared propagation, so without this step the tmpfs could
            // also appear outside the process.
            result = 0;
        } else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            reason = std::string("making mounts private: ") + std::strerror(errno);
            result = 0;
        } else {
            result = 1;
        }
    }
    why = reason;
    return result == 1;
}

} // namespace

SmallFilesystem::SmallFilesystem(std::size_t bytes) {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("tidewick-smallfs-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::error_code ec;
    std::filesystem::create_directories(path_, ec);
    if (ec) {
        why_ = "cannot make " + path_.string() + ": " + ec.message();
        return;
    }
    if (!PrivateMounts(why_)) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = std::string("mounting a tmpfs: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallFilesystem::~SmallFilesystem() {
    // Detaching works even while files are still open, and comes first so that remove_all can
    // delete the mount point itself.
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::size_t SmallFilesystem::Fill() {
    const std::string file = (path_ / kFiller).string();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return 0;
    const std::vector<char> block(4096, 'x');
    std::size_t total = 0;
    // Sizes run 4096, 2048 and so on down to 1; a short write counts only the bytes it took.
    for (std::size_t size = block.size(); size > 0; size /= 2) {
        // Whole blocks first, then ever smaller pieces, until not one byte more fits.
        for (;;) {
            const ssize_t n = ::write(fd, block.data(), size);
            if (n <= 0) break;
            total += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return total;
}

void SmallFilesystem::Free() {
    std::error_code ec;
    std::filesystem::remove(path_ / kFiller, ec);
}

} // namespace engine
