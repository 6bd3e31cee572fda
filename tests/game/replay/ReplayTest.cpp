/*
 * Proves that a recorded round plays back exactly, and that files which cannot be played
 * faithfully are turned away with a reason. One scripted round is recorded through the app at
 * suite setup, and its file, its coin total and its outcome are kept in static members that the
 * tests read. Each test then replays that file or an altered copy, either in process through
 * Replay or as a separate game process through a shell command. In process, the outcome is read
 * from the exit code, the player's counters and the captured log lines. A separate process is
 * judged by its exit status, the log in its data directory and the files it writes.
 */
#include "tests/game/GameProcess.h"
#include "tests/game/SeenTutorials.h"
#include "tests/game/replay/RoundScript.h"

#include "game/app/GameApp.h"
#include "game/economy/MoneyData.h"
#include "game/tools/replay/ReplayFile.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace replaytest {
namespace {

namespace fs = std::filesystem;

/// Records a scripted round through the desktop app (headless), then replays the file.
/// The recording is made once for all the tests of the suite.
class ReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        // The process id keeps runs that go on at the same time in separate directories; removing
        // the directory first clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("tidewick-replay-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        UseAssets();
        // Texts are measured with the real fonts, as the game measures them headless and in a
        // window, so the layout the recorded taps hit is the one every replay lays out.
        engine::Services measured({.renderer = &Surface()});
        // A first run only marks the tutorials seen in the save file.
        {
            // This app has a scope of its own, so it is gone before the recording one starts. Both
            // use the "record" data directory, which is how the tutorials marked here still count
            // as seen in the recorded round.
            game::GameApp app;
            std::string error;
            game::CommandLine options = Options("record");
            ASSERT_TRUE(app.Start(options, error)) << error;
            app.Frame(1.0f / 60.0f);
            // A player past the tutorials, so the round is the game itself.
            gametest::SeeEveryTutorial();
            app.Stop();
        }
        game::GameApp app;
        std::string error;
        game::CommandLine options = Options("record");
        options.recordInput = (root_ / "round.twr").string();
        // A fixed seed gives every run of the suite the same starting point for the round.
        options.seed = 20250601;
        ASSERT_TRUE(app.Start(options, error)) << error;
        RoundScript script(app);
        // At 60 frames a second this allows 9000 frames, or 150 seconds of game time. A round that
        // is not over by then leaves roundEnded_ false, and the replay test reports it.
        roundEnded_ = script.Play(60 * 150);
        castStarted_ = script.castStarted();
        // Read before the app stops. The value -1 stands for no money data at all, which no real
        // total can be mistaken for.
        coinsAfter_ = game::MoneyData::Existing() ? game::MoneyData::Existing()->GetMoney() : -1;
        app.Stop();
        engine::Log::SetEcho(true);
    }
    static void TearDownTestSuite() {
        surface_.reset();
        fs::remove_all(root_);
    }
    // Made on first use and then shared by the suite's setup and every test. Drawing is off
    // because only the measuring of texts is wanted.
    static engine::SurfaceRenderer& Surface() {
        if (!surface_) {
            surface_ = std::make_unique<engine::SurfaceRenderer>(1080, 1920);
            surface_->drawing = false;
        }
        return *surface_;
    }

    void SetUp() override {
        // Replay runs until a quit is requested, so a request left standing by an earlier test
        // would end it before its first frame. That is why the application is reset here as well
        // as in TearDown.
        engine::Log::SetEcho(false);
        UseAssets();
        engine::Application::Reset();
        lines_ = engine::Log::Subscribe([this](const engine::LogRecord& r) { log_.emplace_back(r.text); });
    }
    void TearDown() override {
        // The subscriber writes to this fixture's log_, so it must be gone before the fixture is
        // destroyed.
        engine::Log::Unsubscribe(lines_);
        engine::Application::Reset();
        engine::Log::SetEcho(true);
    }

    static void UseAssets() {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        engine::Screen::Reset();
    }
    // Each name gives a directory of its own below root_, so replays do not touch the save file
    // the recording was made with.
    static game::CommandLine Options(const std::string& dataDir) {
        game::CommandLine o;
        o.headless = true;
        o.dataDir = (root_ / dataDir).string();
        return o;
    }
    static fs::path Recording() { return root_ / "round.twr"; }

    /// Replays `file` headless to its end; returns the app's exit code.
    int Replay(const fs::path& file, std::string* startError = nullptr) {
        game::GameApp app;
        game::CommandLine options = Options("replay");
        options.replay = file.string();
        std::string error;
        if (!app.Start(options, error)) {
            // A refused start gives -1, which keeps it apart from the app's own exit codes.
            // player_ and coinsAfterReplay_ are then left as they were.
            if (startError) *startError = error;
            return -1;
        }
        // The limit is 12000 frames, or 200 seconds, against the 150 seconds a recording can last.
        // A whole recording therefore fits, and a replay that never asks to quit still comes to an
        // end.
        for (int i = 0; i < 60 * 200 && !engine::Application::quitRequested(); ++i) app.Frame(1.0f / 60.0f);
        // Copied out while the app is alive, since the tests look at the results after it has been
        // stopped and destroyed.
        player_ = {app.replayPlayer()->finished(), app.replayPlayer()->mismatchFrame(),
                   app.replayPlayer()->digestsCompared()};
        coinsAfterReplay_ = game::MoneyData::Existing() ? game::MoneyData::Existing()->GetMoney() : -1;
        const int code = app.exitCode();
        app.Stop();
        return code;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Uses EXPECT because ASSERT needs a function returning void. When reading fails, the test is
    // marked as failed and goes on with an empty recording.
    static game::ReplayFile Load() {
        std::string error;
        auto file = game::ReplayFile::Read(Recording().string(), engine::Application::info().version, error);
        EXPECT_TRUE(file.has_value()) << error;
        return file ? *file : game::ReplayFile{};
    }

    struct PlayerResult {
        bool finished = false;
        int mismatchFrame = 0;
        int digests = 0;
    } player_;
    // Starts at -2 while coinsAfter_ starts at -1, so a replay that never ran cannot seem to agree
    // with a recording that was never made.
    int64_t coinsAfterReplay_ = -2;
    /// Every test measures with the real fonts too.
    engine::Services measured_{{.renderer = &Surface()}};
    std::vector<std::string> log_;
    int lines_ = 0;

    // Static because the test framework builds a new fixture for each test, while the recording
    // must outlast them all.
    static inline fs::path root_;
    static inline std::unique_ptr<engine::SurfaceRenderer> surface_;
    static inline bool roundEnded_ = false;
    static inline bool castStarted_ = false;
    static inline int64_t coinsAfter_ = -1;
};

TEST_F(ReplayTest, AScriptedRoundReplaysHeadlessToTheSameDigests) {
    ASSERT_TRUE(castStarted_);
    ASSERT_TRUE(roundEnded_) << "the scripted round did not come back to the main screen";
    const game::ReplayFile recorded = Load();
    // More than ten seconds of play, so that a recording that broke off early does not pass as a
    // round.
    ASSERT_GT(recorded.frames.size(), 600u);
    int digests = 0;
    int messages = 0;
    int pointer = 0;
    for (const game::ReplayFrame& f : recorded.frames) {
        digests += f.digest ? 1 : 0;
        messages += static_cast<int>(f.messages.size());
        pointer += static_cast<int>(f.pointer.size());
    }
    // One digest for every 30 full frames: 900 frames give 30 digests, and 929 still give 30
    // because the division drops the rest.
    EXPECT_EQ(digests, static_cast<int>(recorded.frames.size()) / 30);
    EXPECT_GT(pointer, 60) << "the round was steered";
    EXPECT_GT(messages, 0) << "the host answered (the video for more coins)";
    EXPECT_FALSE(recorded.start.store.empty()) << "the save file's start state is in the recording";

    EXPECT_EQ(Replay(Recording()), 0);
    EXPECT_TRUE(player_.finished);
    EXPECT_EQ(player_.mismatchFrame, 0);
    // Without this count, a replay that compared no digests would also show a mismatch frame of 0.
    EXPECT_EQ(player_.digests, digests);
    EXPECT_EQ(coinsAfterReplay_, coinsAfter_);
    EXPECT_GT(coinsAfter_, 200) << "the round paid out";
    EXPECT_TRUE(
        Logged("Replay matched the recording: " + std::to_string(recorded.frames.size()) + " frames"));
    EXPECT_FALSE(fs::exists(root_ / "replay" / "progress.db"))
        << "a replay plays on a copy of the recorded store";
}

TEST_F(ReplayTest, TheFirstFrameThatDiffersIsReported) {
    game::ReplayFile edited = Load();
    // Claim other coins at the second digest: a faithful replay must disagree there, first.
    int target = 0;
    int seen = 0;
    for (game::ReplayFrame& f : edited.frames) {
        // The counter goes up only on frames that carry a digest, because the first condition cuts
        // the second one off. The first digest is passed over, so the replay has to agree once
        // before it disagrees.
        if (!f.digest || ++seen < 2) continue;
        for (auto& [name, value] : f.digest->values)
            if (name == "coins") value = "123456789";
        target = f.frame;
        break;
    }
    ASSERT_GT(target, 0);
    const fs::path file = root_ / "other-coins.twr";
    std::string error;
    // Writing the file again seals the edit with a fitting checksum. The file is accepted at the
    // start and the difference shows only in play.
    ASSERT_TRUE(edited.Write(file.string(), error)) << error;
    // A replay that ran but differed ends with 3, where a refused file would give -1.
    EXPECT_EQ(Replay(file), 3);
    EXPECT_EQ(player_.mismatchFrame, target);
    EXPECT_TRUE(Logged("Replay differs from the recording at frame " + std::to_string(target) +
                       ": coins 200 (recorded 123456789)"));
}

TEST_F(ReplayTest, FilesThatCannotBePlayedAreRefusedWithAReason) {
    // Read in binary, so the cuts and edits below work on the exact bytes of the file.
    const std::string good = [] {
        std::ifstream in(Recording(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    ASSERT_FALSE(good.empty());
    game::ReplayFile otherVersion = Load();
    otherVersion.gameVersion = "9.9.9";
    std::string edited = good;
    // The closing brace in the pattern keeps it from matching frame 1000. Offset 4 is the first
    // digit, so frame 100 becomes 900: still well formed, and only the checksum can tell.
    const std::size_t frame100 = edited.find("\"f\":100}");
    ASSERT_NE(frame100, std::string::npos);
    edited[frame100 + 4] = '9';
    std::string flipped = good;
    // The new name has the same length as the old, so nothing but the field's name changes.
    flipped.replace(flipped.find("\"dt\":"), 5, "\"dx\":");
    // The cuts go from half the file down to its final newline alone, which shows that even one
    // missing byte is noticed.
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "is empty"},
        {"not a replay", "hello\nworld\n", "is not a Tidewick replay"},
        {"cut in half", good.substr(0, good.size() / 2), "is cut short"},
        {"last line cut", good.substr(0, good.size() - 10), "is cut short"},
        {"no last newline", good.substr(0, good.size() - 1), "is cut short"},
        {"edited frame", edited, "was changed after it was written"},
        {"renamed field", flipped, "was changed after it was written"},
        {"other version", otherVersion.ToText(), "was recorded by Tidewick 9.9.9"},
    };
    for (const auto& c : cases) {
        const fs::path file = root_ / (std::string("bad-") + c.name + ".twr");
        std::ofstream(file, std::ios::binary) << c.text;
        std::string error;
        EXPECT_EQ(Replay(file, &error), -1) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // The message has to name the file as well as the reason.
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_EQ(Replay(root_ / "missing.twr", &error), -1);
    EXPECT_NE(error.find("cannot read the replay file"), std::string::npos) << error;
}

TEST_F(ReplayTest, DamageBehindAGoodChecksumIsRefusedToo) {
    // Lines that were written wrong, sealed with a checksum of their own.
    const game::ReplayFile base = Load();
    const std::string text = base.ToText();
    // Searching from the back finds the closing line, and everything before it is the part the
    // checksum covers.
    const std::size_t endLine = text.rfind("{\"end\"");
    const std::string body = text.substr(0, endLine);
    // Builds the closing line by hand for any body, with the frame count the caller claims. The
    // checksum then fits, so the refusal must come from a later check.
    const auto seal = [&](std::string b, std::size_t frames) {
        return b + "{\"end\":{\"checksum\":\"" + game::ReplayFile::Checksum(b) +
               "\",\"frames\":" + std::to_string(frames) + "}}\n";
    };
    std::string badKind = body;
    // The pattern is six characters long, so offset 6 is the first value of the first pointer
    // event, which is its kind.
    badKind.replace(badKind.find("\"p\":[[") + 6, 1, "7");
    std::string skipped = body;
    // The search starts behind the end of frame 1, so it lands on the start of frame 2. The line
    // is erased with its newline, and frame 3 then follows frame 1. The sealed count is lowered by
    // one to match, leaving the gap in the numbers as the only thing wrong.
    const std::size_t second = skipped.find("{\"dt\"", skipped.find("\"f\":1}"));
    skipped.erase(second, skipped.find('\n', second) - second + 1);
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"pointer kind", seal(badKind, base.frames.size()), "a pointer event's kind is out of range"},
        {"frame missing", seal(skipped, base.frames.size() - 1), "where frame 2 belongs"},
        {"frame count", seal(body, base.frames.size() + 5), "frames but holds"},
        {"broken json", seal(body + "{\"f\":\n", base.frames.size()), "is damaged at line"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(game::ReplayFile::Parse(c.text, base.gameVersion, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ReplayTest, EveryCutOfAShortRecordingIsRefusedWithoutACrash) {
    game::ReplayFile shortRun = Load();
    // Forty frames keep the text short enough to be parsed again for hundreds of cuts, yet hold at
    // least one digest.
    shortRun.frames.resize(40);
    const std::string text = shortRun.ToText();
    std::string error;
    // The uncut text must parse, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(game::ReplayFile::Parse(text, shortRun.gameVersion, error)) << error;
    // Tries the lengths 0, 7, 14 and so on, starting with the empty text and stopping short of the
    // full length.
    for (std::size_t n = 0; n < text.size(); n += 7) {
        EXPECT_FALSE(game::ReplayFile::Parse(text.substr(0, n), shortRun.gameVersion, error)) << n;
    }
}

// Returns what std::system reports: 0 means the command succeeded, but another value is a wait
// status and not the plain exit code.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The first six seconds of the round: the start, the cast and the descent, with their digests.
fs::path ShortRecording(const game::ReplayFile& whole, const fs::path& file) {
    game::ReplayFile part = whole;
    // The minimum matters because resize would otherwise fill a shorter recording up with blank
    // frames.
    part.frames.resize(std::min<std::size_t>(part.frames.size(), 360));
    std::string error;
    EXPECT_TRUE(part.Write(file.string(), error)) << error;
    return file;
}

TEST_F(ReplayTest, TheGameReplaysTheRoundInAWindowToo) {
    TIDEWICK_SKIP_WITHOUT_GAME_PROCESS();
    if (Shell("command -v xvfb-run") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path file = ShortRecording(Load(), root_ / "start-of-round.twr");
    // A screen big enough for the recording's 1080 x 1920, so the window has its size.
    const fs::path data = root_ / "windowed";
    // In a sanitizer build the system's D-Bus and X libraries keep memory to the end that the
    // leak checker reports as lost; the game's own leaks are checked by the headless runs.
    const std::string run = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1200x2000x24' " +
                            std::string(TIDEWICK_GAME_EXE) + " --replay " + file.string() + " --data-dir " +
                            data.string();
    EXPECT_EQ(Shell(run), 0);
    const std::string log = ReadAll(data / "tidewick.log");
    EXPECT_NE(log.find("in a window"), std::string::npos) << "the replay ran headless";
    // 360 frames with a digest every 30 make the 12 digests named here.
    EXPECT_NE(log.find("Replay matched the recording: 360 frames, 12 state digests the same"),
              std::string::npos)
        << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

TEST_F(ReplayTest, TheFrameRecorderFilmsAReplayedRound) {
    TIDEWICK_SKIP_WITHOUT_GAME_PROCESS();
    const fs::path file = ShortRecording(Load(), root_ / "to-film.twr");
    const fs::path shots = root_ / "film";
    const fs::path data = root_ / "filming";
    const std::string run = std::string(TIDEWICK_GAME_EXE) + " --headless --replay " + file.string() +
                            " --record-frames " + shots.string() +
                            " --record-seconds 2 --record-rate 5 --data-dir " + data.string();
    EXPECT_EQ(Shell(run), 0);
    // Two seconds of the round at five pictures a second, in the round's own time.
    EXPECT_TRUE(fs::exists(shots / "00001.jpg"));
    // Two seconds at five pictures a second make ten pictures. Number 11 is left unchecked, so one
    // extra at the end is tolerated, and number 12 must not exist.
    EXPECT_TRUE(fs::exists(shots / "00010.png"));
    EXPECT_FALSE(fs::exists(shots / "00012.png"));
    const std::string log = ReadAll(data / "tidewick.log");
    EXPECT_NE(log.find("渲染完毕"), std::string::npos);
    // An absent log would pass this check too; the line before it proves that the log was written.
    EXPECT_EQ(log.find("Replay differs"), std::string::npos) << "filming must not change the round";
}

} // namespace
} // namespace replaytest
