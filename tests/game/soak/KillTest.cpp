/*
 * Checks that saved progress outlives a process killed without warning. For each trial the test
 * forks a child that plays the game on a SQLite store and reports its writes through a pipe, while
 * the parent reads those reports and sends SIGKILL after a random delay. The parent then works out
 * which values each key may hold, reopens the same database and compares. The database and the
 * table of allowed values carry over from trial to trial, so later kills also test data written
 * earlier.
 */
#include "tests/game/soak/SoakBot.h"

#include "game/scene/GameScene.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/storage/SqliteStore.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A stored value written as text: its kind and its content ("i:12", "f:2.5", "s:,1,2", "-"
// for a removed key).
using Value = std::string;

// Keys and values travel as hex because the parent splits report lines on whitespace, and a space
// or newline inside a value would break that. A comma, byte 0x2c, becomes "2c".
std::string Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would index outside the digit table.
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::string FromHex(std::string_view hex) {
    std::string out;
    // Takes two digits at a time; a lone last digit is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

// The real store with a report of every write on a pipe: "W seq key value" before the write
// starts, "K seq" once it has returned, that is once the store has acknowledged it.
class AckingStore final : public engine::KeyValueStore {
public:
    AckingStore(engine::KeyValueStore& inner, int fd) : inner_(inner), fd_(fd) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    int32_t GetInt(std::string_view key, int32_t d) const override { return inner_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override {
        return inner_.GetString(key, d);
    }
    void SetInt(std::string_view key, int32_t v) override {
        Write(key, "i:" + std::to_string(v), [&] { inner_.SetInt(key, v); });
    }
    void SetFloat(std::string_view key, float v) override {
        Write(key, "f:" + FloatText(v), [&] { inner_.SetFloat(key, v); });
    }
    void SetString(std::string_view key, std::string_view v) override {
        Write(key, "s:" + std::string(v), [&] { inner_.SetString(key, v); });
    }
    void DeleteKey(std::string_view key) override {
        Write(key, "-", [&] { inner_.DeleteKey(key); });
    }
    void DeleteAll() override {
        // Reported under the key "*", which stands for no single entry; the comparison loop in the
        // test passes over it.
        Write("*", "-", [&] { inner_.DeleteAll(); });
    }
    std::size_t UnsavedCount() const override { return inner_.UnsavedCount(); }
    bool Flush() override { return inner_.Flush(); }
    std::string SaveProblem() const override { return inner_.SaveProblem(); }

    // Nine significant digits are enough to tell any two floats apart, so comparing the texts is
    // as strict as comparing the numbers. The child's report and the parent's Read both use this
    // format.
    static std::string FloatText(float v) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.9g", v);
        return buffer;
    }

private:
    // The order carries the test. Announcing first means the store can't hold a value the parent
    // never heard of, and acknowledging only after the call returns means a kill in between leaves
    // the write open: either outcome is then accepted.
    template <class Do> void Write(std::string_view key, const std::string& value, Do&& write) {
        const long seq = ++seq_;
        Send("W " + std::to_string(seq) + " " + Hex(key) + " " + Hex(value) + "\n");
        write();
        Send("K " + std::to_string(seq) + "\n");
    }
    void Send(const std::string& line) {
        // Lines are far below PIPE_BUF, so each arrives whole.
        const ssize_t n = ::write(fd_, line.data(), line.size());
        (void)n;
    }

    engine::KeyValueStore& inner_;
    int fd_;
    long seq_ = 0;
};

// The child: plays the real game on the real store until it is killed.
[[noreturn]] void PlayUntilKilled(const std::string& db, int fd, uint64_t seed) {
    engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
    engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
    engine::GameHarness::Options options;
    options.dt = 1.0f / 10.0f;
    options.seed = seed;
    engine::GameHarness h(options);
    std::unique_ptr<engine::SqliteStore> sqlite = engine::SqliteStore::Open(db);
    // Leaves with _exit so the forked copy runs none of the exit handlers it inherited from the
    // test process.
    if (!sqlite) ::_exit(2);
    AckingStore acking(*sqlite, fd);
    // Set up before Boot, so that writes made while the game starts are reported too.
    engine::Services acked({.store = &acking});
    h.host().Answer("getAF", "1");
    h.host().OnCall("showRewardedVideo", [&h](const std::vector<engine::HostArg>&) {
        h.host().Send("CrossAndroidObject", "WatchRewardVideoComplete", "");
        return std::nullopt;
    });
    h.Boot(game::BuildGameScene);
    soak::SoakBot bot(h);
    for (long frame = 0;; ++frame) {
        bot.Frame();
        // Besides the game's own writes, a counter every frame: many writes, each one checked.
        engine::Store::SetInt("KillTest_frame", static_cast<int32_t>(frame));
        // Restarts within the same process after every 3000 frames, the first time at the end of
        // frame 2999, so kills can also fall around a restart.
        if (frame % 3000 == 2999) h.Restart();
    }
}

struct Write {
    std::string key;
    Value value;
    bool acked = false;
};

// What the parent read from one child.
struct Report {
    std::vector<Write> writes;
    std::size_t acked = 0;
};

Report ReadUntilKilled(int fd, pid_t child, std::chrono::milliseconds killAfter) {
    Report report;
    // Holds positions rather than pointers, because the vector of writes moves its elements as it
    // grows.
    std::map<long, std::size_t> bySeq;
    std::string buffer;
    const auto deadline = std::chrono::steady_clock::now() + killAfter;
    bool killed = false;
    for (;;) {
        if (!killed && std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            killed = true;
        }
        pollfd p{fd, POLLIN, 0};
        // The short wait before the kill keeps the deadline checked even when the child is silent.
        // After the kill the loop goes on reading, as reports sent before it may still lie in the
        // pipe.
        const int ready = ::poll(&p, 1, killed ? 1000 : 5);
        if (ready <= 0) {
            if (killed) break;
            continue;
        }
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // Zero means end of file: the child is gone and the parent has closed its own writing end,
        // without which this would not be seen.
        if (n <= 0) break;
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
            std::istringstream line(buffer.substr(start, end - start));
            char tag = 0;
            long seq = 0;
            line >> tag >> seq;
            if (tag == 'W') {
                std::string key;
                std::string value;
                line >> key >> value;
                bySeq[seq] = report.writes.size();
                report.writes.push_back({FromHex(key), FromHex(value), false});
            } else if (tag == 'K' && bySeq.count(seq)) {
                report.writes[bySeq[seq]].acked = true;
                ++report.acked;
            }
        }
        // Keeps an unfinished line for the next read. From "W 1 61 2d\nK" only the "K" stays.
        buffer.erase(0, start);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return report;
}

// The store is asked by type, so the prefix of a known value picks the getter: "i:12" leads to
// GetInt. An absent key reads as "-", the same mark a removal reports.
Value Read(engine::KeyValueStore& store, const std::string& key, const Value& like) {
    if (!store.HasKey(key)) return "-";
    switch (like.empty() ? 's' : like[0]) {
    case 'i':
        return "i:" + std::to_string(store.GetInt(key, 0));
    case 'f':
        return "f:" + AckingStore::FloatText(store.GetFloat(key, 0));
    default:
        return "s:" + store.GetString(key, "");
    }
}

TEST(KillTest, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    engine::Log::SetEcho(false);
    const char* asked = std::getenv("TIDEWICK_KILL_TRIALS");
#ifdef __SANITIZE_ADDRESS__
    const int trials = asked ? std::atoi(asked) : 8;
#else
    const int trials = asked ? std::atoi(asked) : 20;
#endif
    std::random_device device;
    const fs::path dir = fs::temp_directory_path() /
                         ("tidewick-kill-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    fs::create_directories(dir);
    const std::string db = (dir / "progress.db").string();
    std::mt19937 random(static_cast<unsigned>(device()));

    // What each key must hold now: the values it may have, as checked after the last kill.
    std::map<std::string, std::set<Value>> allowed;
    std::size_t checked = 0;
    std::size_t losses = 0;
    for (int trial = 0; trial < trials; ++trial) {
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Never returns, so the child can't run on into the parent's half of the loop.
            PlayUntilKilled(db, pipeFds[1], 100 + static_cast<uint64_t>(trial));
        }
        ::close(pipeFds[1]);
        // From the middle of the boot to well into play.
        const auto killAfter =
            std::chrono::milliseconds(std::uniform_int_distribution<int>(150, 1500)(random));
        Report report = ReadUntilKilled(pipeFds[0], child, killAfter);
        ::close(pipeFds[0]);

        // For every key written: the last acknowledged value, or one written after it.
        std::map<std::string, std::set<Value>> mayHold;
        std::map<std::string, Value> kind;
        for (const Write& w : report.writes) {
            std::set<Value>& values = mayHold[w.key];
            // An acknowledged write rules out everything before it. With 5 acknowledged and 6 only
            // announced, the set ends as {5, 6}.
            if (w.acked) values.clear();
            values.insert(w.value);
            // Removals are left out because "-" says nothing about which getter to use.
            if (w.value != "-") kind[w.key] = w.value;
        }
        for (auto& [key, values] : mayHold) {
            // A key not acknowledged in this run may also still hold what it held before, or
            // nothing when its only write was cut short by the kill.
            bool anyAcked = false;
            for (const Write& w : report.writes) anyAcked |= w.acked && w.key == key;
            if (!anyAcked) {
                if (allowed.count(key)) {
                    values.insert(allowed[key].begin(), allowed[key].end());
                } else {
                    values.insert("-");
                }
            }
            allowed[key] = values;
        }

        // Opened only once the child has been reaped, and closed at the end of each pass, so no
        // SQLite connection is carried across the next fork.
        auto store = engine::SqliteStore::Open(db);
        ASSERT_NE(store, nullptr) << "trial " << trial;
        for (const auto& entry : fs::directory_iterator(dir)) {
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "trial " << trial << ": the store was taken for damage";
        }
        // Goes over keys from all trials so far, including ones this child never wrote.
        for (auto& [key, values] : allowed) {
            if (key == "*") continue;
            const Value held = Read(*store, key, kind.count(key) ? kind[key] : *values.begin());
            if (!values.count(held)) {
                ++losses;
                std::string mayHold;
                for (const Value& v : values) mayHold += " " + v;
                ADD_FAILURE() << "trial " << trial << ": " << key << " holds " << held << ", may hold only"
                              << mayHold;
            }
            // Whatever was found becomes the one accepted value. If {5, 6} turned out to be 6, a
            // later trial that finds 5 without a new write fails, and a loss already counted isn't
            // counted again.
            values = {held};
        }
        checked += report.acked;
    }
    fs::remove_all(dir);
    RecordProperty("kill_trials", trials);
    RecordProperty("acknowledged_writes_checked", std::to_string(checked));
    std::printf("kill test: %d trials, %zu acknowledged writes checked, %zu lost\n", trials, checked, losses);
    EXPECT_EQ(losses, 0u);
    // Guards against an empty pass: 20 trials need at least 21 acknowledged writes.
    EXPECT_GT(checked, static_cast<std::size_t>(trials));
}

} // namespace
