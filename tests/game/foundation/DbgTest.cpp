/*
 * Checks the text and level that two logging helpers pass to the engine's log. The fixture
 * subscribes to the log and stores a copy of each record, and a clock set by hand makes the time
 * stamps predictable. One helper puts the time before its errors; the other writes nothing until
 * its static switch is turned on.
 */
#include "game/foundation/Dbg.h"
#include "game/foundation/Debuger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Line {
    engine::LogLevel level;
    std::string text;
    // Lets whole vectors of lines be compared in one expectation, order included.
    bool operator==(const Line&) const = default;
};

class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        listener_ = engine::Log::Subscribe([this](const engine::LogRecord& r) {
            // The text is copied into a string of its own, so the stored line does not depend on
            // the record after the callback returns.
            lines_.push_back({r.level, std::string(r.text)});
        });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(listener_);
        engine::Log::SetEcho(true);
        // The switch is static, so leaving it on would break the test that expects silence at the
        // start.
        game::Debuger::EnableLog = false;
    }

    // Declared before services_, which takes its address; members are destroyed in reverse order,
    // so the clock outlives its user.
    engine::ManualClock clock_{{2024, 3, 5, 7, 8, 9, 10}};
    engine::Services services_{{.clock = &clock_}};
    int listener_ = 0;
    std::vector<Line> lines_;
};

TEST_F(LoggingTest, HeadIsTheLocalTimeInBrackets) {
    // The clock's last field is milliseconds, padded to three digits: 10 becomes 010.
    EXPECT_EQ(game::Dbg::GetHead(), "[2024-03-05 07:08:09 010] ");
    clock_.Set({1999, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(game::Dbg::GetHead(), "[1999-12-31 23:59:59 999] ");
}

TEST_F(LoggingTest, LogErrorWritesHeadAndMessageToTheErrorLog) {
    game::Dbg::LogError("x");
    game::Dbg::LogError(std::string("资源找不到"));
    game::Dbg::LogError(42);
    // Text literals, strings and numbers are all accepted, and UTF-8 text passes through
    // unchanged.
    const std::vector<Line> expected = {
        {engine::LogLevel::Error, "[2024-03-05 07:08:09 010] x"},
        {engine::LogLevel::Error, "[2024-03-05 07:08:09 010] 资源找不到"},
        {engine::LogLevel::Error, "[2024-03-05 07:08:09 010] 42"},
    };
    EXPECT_EQ(lines_, expected);
}

TEST_F(LoggingTest, LogExceptionWritesTypeAndMessageWithoutHead) {
    game::Dbg::LogException(std::runtime_error("table broken"));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].level, engine::LogLevel::Exception);
    EXPECT_EQ(lines_[0].text, "std::runtime_error: table broken");
}

TEST_F(LoggingTest, DebugerIsSilentUntilEnabled) {
    game::Debuger::Log("hidden");
    game::Debuger::LogError("hidden");
    game::Debuger::LogWarning(3.5);
    // None of the three levels may get through, errors included.
    EXPECT_TRUE(lines_.empty());

    game::Debuger::EnableLog = true;
    game::Debuger::Log("message");
    game::Debuger::LogError("error");
    game::Debuger::LogWarning(7);
    // Each call keeps its own level, and no time is put before the message.
    const std::vector<Line> expected = {
        {engine::LogLevel::Info, "message"},
        {engine::LogLevel::Error, "error"},
        {engine::LogLevel::Warning, "7"},
    };
    EXPECT_EQ(lines_, expected);
}

TEST_F(LoggingTest, DebugerNamesItsContextObject) {
    engine::Scene scene;
    engine::GameObject* hook = scene.CreateObject("Hook");
    game::Debuger::EnableLog = true;
    game::Debuger::Log("caught", hook);
    ASSERT_EQ(lines_.size(), 1u);
    // The object's name is added after the message.
    EXPECT_EQ(lines_[0].text, "caught (context: Hook)");
}

} // namespace
