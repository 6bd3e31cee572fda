/*
 * Runs the built game and the video script as separate processes and judges them by exit status
 * and by the files they leave. Each test works in its own temporary folder, removed afterwards.
 * One test records a short run and turns it into a video; the others check that a bad folder or a
 * missing ffmpeg is refused.
 */
#include "tests/game/GameProcess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A missing or short file leaves zero bytes at the end, so the comparison fails without a separate
// check.
std::string FirstBytes(const fs::path& file, std::size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return bytes;
}

// Returns the raw status of std::system, so callers compare it with zero only. The output is
// thrown away.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

/// The game itself, recording a headless run, and the README's command making a video of it.
class RecordFramesRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side apart; the removal clears what an earlier
        // process with the same id left.
        dir = fs::temp_directory_path() / ("tidewick-record-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RecordFramesRun, HeadlessRecordingWritesNumberedPicturesAndEnds) {
    TIDEWICK_SKIP_WITHOUT_GAME_PROCESS();
    const fs::path shots = dir / "shots";
    const std::string game = std::string(TIDEWICK_GAME_EXE) + " --headless --data-dir " +
                             (dir / "data").string() + " --record-frames " + shots.string() +
                             " --record-seconds 1 --record-rate 5";
    ASSERT_EQ(Shell(game), 0);
    // One at the start and four more, a fifth of a second of game time apart.
    EXPECT_EQ(FirstBytes(shots / "00001.jpg", 3), "\xFF\xD8\xFF");
    for (const char* name : {"00002.png", "00003.png", "00004.png", "00005.png"})
        EXPECT_EQ(FirstBytes(shots / name, 4), "\x89PNG") << name;
    // At five pictures a second the fifth falls at 0.8 s; a sixth would be due at 1.0 s, when the
    // recording is over.
    EXPECT_FALSE(fs::exists(shots / "00006.png"));
    std::ifstream log(dir / "data" / "tidewick.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("渲染完毕"), std::string::npos);

    // Placed after the picture checks, so those run on machines without ffmpeg too.
    if (Shell("command -v ffmpeg") != 0) GTEST_SKIP() << "ffmpeg is not installed: no video made";
    const fs::path video = dir / "shots.mp4";
    ASSERT_EQ(Shell(std::string(TIDEWICK_SOURCE_DIR) + "/scripts/frames-to-video " + shots.string() + " " +
                    video.string() + " 5"),
              0);
    EXPECT_GT(fs::file_size(video), 1000u);
}

TEST_F(RecordFramesRun, AFolderThatCannotBeMadeStopsTheStart) {
    TIDEWICK_SKIP_WITHOUT_GAME_PROCESS();
    const fs::path file = dir / "plain-file";
    // The temporary stream closes at the end of this statement, so the file exists before the game
    // starts. No folder can be made beneath a plain file.
    std::ofstream(file) << "x";
    const std::string game = std::string(TIDEWICK_GAME_EXE) + " --headless --data-dir " +
                             (dir / "data").string() + " --record-frames " + (file / "shots").string();
    EXPECT_NE(Shell(game), 0);
}

TEST_F(RecordFramesRun, TheVideoCommandSaysWhatIsMissing) {
    TIDEWICK_SKIP_WITHOUT_GAME_PROCESS();
    EXPECT_NE(Shell(std::string(TIDEWICK_SOURCE_DIR) + "/scripts/frames-to-video " + (dir / "none").string()),
              0);
    fs::create_directories(dir / "empty");
    EXPECT_NE(
        Shell(std::string(TIDEWICK_SOURCE_DIR) + "/scripts/frames-to-video " + (dir / "empty").string()), 0);
    // Without ffmpeg on the path the command says how to get it.
    const std::string noFfmpeg = "PATH=/nonexistent /bin/bash " + std::string(TIDEWICK_SOURCE_DIR) +
                                 "/scripts/frames-to-video " + (dir / "empty").string() +
                                 " 2>&1 | grep -q 'apt-get install ffmpeg'";
    // The pipeline's status is grep's, so this checks the message and not the script's own status.
    // The empty PATH applies to the script alone, which is why bash is named by its full path.
    EXPECT_EQ(std::system(noFfmpeg.c_str()), 0);
}

} // namespace
