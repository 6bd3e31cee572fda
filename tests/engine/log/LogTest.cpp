/*
 * Checks the log's three outlets: listeners, a file and standard error. The log is reached through
 * static calls and so is shared by the tests, which is why the fixture resets it before and after
 * each one. Most tests subscribe a listener that gathers records, write some lines and compare
 * what arrived; those about files close the file before reading it back. Further tests cover
 * writers on several threads and stack traces, which are made only while a listener wants them.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::Reset();
        // Keeps the tests' own lines off standard error; the echo test switches it on for itself.
        engine::Log::SetEcho(false);
        // The process id and the test's name keep runs at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("tidewick-log-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; the folder is not made
        // here.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        engine::Log::Reset();
        engine::Log::SetEcho(true);
        fs::remove_all(dir_);
    }

    static std::vector<std::string> ReadLines(const fs::path& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
};

TEST_F(LogTest, ListenersSeeEveryLevelUntilUnsubscribed) {
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    // The text is copied into a string of its own, so the gathered lines stay valid after the
    // listener has returned.
    const int id = engine::Log::Subscribe(
        [&](const engine::LogRecord& r) { seen.emplace_back(r.level, std::string(r.text)); });
    engine::Log::Info("i");
    engine::Log::Warning("w");
    engine::Log::Error("e");
    engine::Log::Exception("x");
    engine::Log::Unsubscribe(id);
    engine::Log::Info("after");

    const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Info, "i"},
        {engine::LogLevel::Warning, "w"},
        {engine::LogLevel::Error, "e"},
        {engine::LogLevel::Exception, "x"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(LogTest, ListenerMayUnsubscribeItselfAndLogWithoutLoopingForever) {
    int calls = 0;
    int other = 0;
    int id = 0;
    // The id is captured by reference because it is known only once Subscribe has returned; by the
    // time a line arrives the listener can read it.
    id = engine::Log::Subscribe([&](const engine::LogRecord&) {
        ++calls;
        engine::Log::Warning("from inside a listener");
        // The listener leaves while the line is still being handed round, and the second listener
        // must hear that line all the same.
        engine::Log::Unsubscribe(id);
    });
    engine::Log::Subscribe([&](const engine::LogRecord&) { ++other; });
    engine::Log::Info("one");
    engine::Log::Info("two");
    EXPECT_EQ(calls, 1);
    // The line written inside the first listener is not dispatched again.
    EXPECT_EQ(other, 2);
}

TEST_F(LogTest, FileGetsOneTimestampedLinePerRecordAndIsAppended) {
    // Neither folder exists yet, so OpenFile has to make both of them.
    const fs::path path = dir_ / "sub" / "game.log";
    ASSERT_TRUE(engine::Log::OpenFile(path.string()));
    engine::Log::Info("first");
    engine::Log::Error("two\nlines");
    engine::Log::CloseFile();
    // Opening the file again must keep the two lines already in it, which makes three in the end.
    ASSERT_TRUE(engine::Log::OpenFile(path.string()));
    engine::Log::Warning("reopened");
    engine::Log::CloseFile();
    engine::Log::Info("not in the file");

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    const std::regex head(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )");
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_search(line, head)) << line;
    // The time stamp with its space takes 24 characters: 10 for the date, 1, 12 for the time with
    // milliseconds, and 1.
    EXPECT_EQ(lines[0].substr(24), "INFO first");
    // The newline in the text is written as a backslash and an n, so one record remains one line.
    EXPECT_EQ(lines[1].substr(24), "ERROR two\\nlines");
    EXPECT_EQ(lines[2].substr(24), "WARNING reopened");
}

TEST_F(LogTest, OpenFileFailureReturnsFalseAndSaysWhy) {
    // A folder can't be opened as a file to write to, which makes the failure certain.
    fs::create_directories(dir_ / "a-folder");
    std::vector<std::string> errors;
    engine::Log::Subscribe([&](const engine::LogRecord& r) {
        if (r.level == engine::LogLevel::Error) errors.emplace_back(r.text);
    });
    EXPECT_FALSE(engine::Log::OpenFile((dir_ / "a-folder").string()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((dir_ / "a-folder").string()), std::string::npos);
}

TEST_F(LogTest, EchoToStandardErrorCanBeSwitched) {
    engine::Log::SetEcho(true);
    ::testing::internal::CaptureStderr();
    engine::Log::Warning("loud");
    engine::Log::SetEcho(false);
    engine::Log::Warning("quiet");
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The echo carries the level and the text but no time stamp.
    EXPECT_EQ(err, "WARNING loud\n");
}

TEST_F(LogTest, ConcurrentWritersLoseNoLine) {
    const fs::path path = dir_ / "threads.log";
    ASSERT_TRUE(engine::Log::OpenFile(path.string()));
    // Atomic, so the count holds even when listeners run on several writing threads at once.
    std::atomic<int> heard{0};
    engine::Log::Subscribe([&](const engine::LogRecord&) { heard.fetch_add(1); });

    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied into the thread, as the loop goes on changing it; a reference would give
        // wrong numbers.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                engine::Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (std::thread& th : threads) th.join();
    // Closed only after the threads have been joined, so no writer is left and the file is
    // complete when it is read.
    engine::Log::CloseFile();

    EXPECT_EQ(heard.load(), kThreads * kLines);
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    const std::regex whole(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} INFO thread \d+ line \d+$)");
    // The whole line has to match, so two lines run into each other would fail even if their
    // number were right.
    for (const std::string& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

// Out of line so the trace has a frame of its own to name.
[[gnu::noinline]] void WriteAssertionFromHere() { engine::Log::Assert(1 + 1 == 3, "arithmetic broke"); }

TEST_F(LogTest, AssertionsAreTheirOwnLevelAndOnlyFailedConditionsWrite) {
    std::vector<std::pair<engine::LogLevel, std::string>> seen;
    const int id = engine::Log::Subscribe(
        [&](const engine::LogRecord& r) { seen.emplace_back(r.level, std::string(r.text)); });
    // Assert hands back its condition, so a caller can branch on it; a true one writes nothing.
    EXPECT_TRUE(engine::Log::Assert(true, "holds"));
    EXPECT_FALSE(engine::Log::Assert(false, "does not hold"));
    engine::Log::Assertion("plain");
    engine::Log::Unsubscribe(id);

    const std::vector<std::pair<engine::LogLevel, std::string>> expected = {
        {engine::LogLevel::Assertion, "does not hold"},
        {engine::LogLevel::Assertion, "plain"},
    };
    EXPECT_EQ(seen, expected);
    // The order of the levels counts here: Assertion stands above Exception.
    EXPECT_GT(engine::LogLevel::Assertion, engine::LogLevel::Exception);
}

TEST_F(LogTest, StackTracesComeOnlyWhileAListenerAsksForThem) {
    std::vector<std::string> traces;
    int withoutTrace = 0;
    auto keep = [&](const engine::LogRecord& r) {
        if (r.stackTrace) {
            traces.push_back(r.stackTrace->ToString());
        } else {
            ++withoutTrace;
        }
    };
    // One function is subscribed twice, first without and then with a wish for traces. "before"
    // and "after" reach only the plain listener, while the line between them reaches both.
    const int plain = engine::Log::Subscribe(keep);
    engine::Log::Error("before");
    const int tracing = engine::Log::Subscribe(keep, true);
    WriteAssertionFromHere();
    engine::Log::Unsubscribe(tracing);
    engine::Log::Error("after");
    engine::Log::Unsubscribe(plain);

    // Both listeners hear the traced line with its trace; the untraced lines have none.
    EXPECT_EQ(withoutTrace, 2);
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[0].find("WriteAssertionFromHere"), std::string::npos) << traces[0];
    // The trace must start with the caller and leave out the log's own functions.
    EXPECT_EQ(traces[0].find("engine::Log::Write"), std::string::npos) << traces[0];
    // rfind with position 0 can match only at the very start, so this tests how the text begins.
    EXPECT_EQ(traces[0].rfind("  at ", 0), 0u) << traces[0];
}

} // namespace
