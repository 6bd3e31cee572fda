/*
 * Tests writing whole files through WholeFile: Replace must swap content in completely or leave
 * the old file alone, and failures must name the path and the reason. Each test works in its own
 * temporary folder, made before it and removed after it.
 */
#include "engine/platform/WholeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps each byte as written. A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tidewick-wholefile-" + std::to_string(getpid()));
        // Clears anything left by an earlier run that had the same process id.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(WholeFileTest, ReplaceSwapsInTheNewContentOnlyWhenItIsComplete) {
    const fs::path file = dir / "round.twr";
    std::string error;
    ASSERT_TRUE(engine::WholeFile::Replace(file.string(), "first", error)) << error;
    // The explicit length of 11 keeps the zero byte and what follows; without it the string would
    // stop after "second".
    ASSERT_TRUE(engine::WholeFile::Replace(file.string(), std::string("second\0line", 11), error)) << error;
    EXPECT_EQ(Read(file), std::string("second\0line", 11));
    EXPECT_FALSE(fs::exists(dir / "round.twr.part"));
}

TEST_F(WholeFileTest, FailuresSayWhichFileAndWhy) {
    const struct {
        fs::path path;
        const char* why;
    } cases[] = {
        {dir / "missing" / "a.twr", "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::WholeFile::Write(c.path.string(), "bytes", error)) << c.path;
        EXPECT_EQ(error, "cannot write " + c.path.string() + ": " + c.why);
    }
    std::string error;
    const fs::path kept = dir / "kept";
    ASSERT_TRUE(engine::WholeFile::Write(kept.string(), "old", error));
    // Without write permission on the folder no entry can be created or renamed in it, though the
    // existing file stays readable.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool refused = !engine::WholeFile::Replace(kept.string(), "new", error);
    // Restored before any check or return, or TearDown could not delete the folder's content.
    fs::permissions(dir, fs::perms::owner_all);
    // Root writes into a read-only folder anyway: there is no failure to look at then.
    if (::geteuid() == 0) return;
    EXPECT_TRUE(refused);
    EXPECT_EQ(Read(kept), "old") << "a failed replace leaves the earlier file";
    // rfind from position 0 tests for a prefix; the system's reason after it is left open.
    EXPECT_EQ(error.rfind("cannot write " + kept.string() + ": ", 0), 0u) << error;
}

} // namespace
