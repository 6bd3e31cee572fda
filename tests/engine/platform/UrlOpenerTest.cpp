/*
 * These tests check which addresses engine::OpenURL hands to the installed opener, and what it
 * returns and logs when it does not or cannot. The fixture installs a recording opener through a
 * Services bundle and gathers log records of warning level and above, so each test can compare
 * what was opened with what was reported. Individual tests then lay another bundle over the
 * fixture's to empty the slot, to make opening fail, or to let the opener die early.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/backend/headless/RecordingUrlOpener.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// An opener installed for the test, and the errors logged meanwhile.
class UrlOpenerTest : public ::testing::Test {
protected:
    // The log is shared by the whole process and the subscriber captures this, so TearDown must
    // unsubscribe before the fixture is destroyed. It also turns the echo on again for later
    // tests.
    void SetUp() override {
        engine::Log::SetEcho(false);
        subscription_ = engine::Log::Subscribe([this](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) problems.emplace_back(r.text);
        });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(subscription_);
        engine::Log::SetEcho(true);
    }

    engine::RecordingUrlOpener opener;
    // Declared after opener, so it is built after it and destroyed before it.
    engine::Services services{{.pages = &opener}};
    std::vector<std::string> problems;

private:
    int subscription_ = 0;
};

/// The system refuses every address.
class FailingOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string&) override { return false; }
};

TEST_F(UrlOpenerTest, WebAddressesArePassedOnAsTheyStand) {
    EXPECT_TRUE(engine::OpenURL("https://tidewick.example.com/privacy"));
    EXPECT_TRUE(engine::OpenURL("http://example.org/a?b=c#d"));
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://tidewick.example.com/privacy",
                                                         "http://example.org/a?b=c#d"}));
    EXPECT_TRUE(problems.empty());
}

TEST_F(UrlOpenerTest, EverythingElseIsRefusedWithOneError) {
    // Only http and https with a plain host get through. Refused are other schemes, an empty
    // address, a missing host, a blank in the host, a user part before it, a single slash after
    // the scheme, and a line break anywhere.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)",    "mailto:a@b.c",       "https://",
                             "https://a b.com/",   "https://evil@host/",     "ftp://example.org/", "",
                             "HTTPS:/example.org", "https://example.org/\nx"};
    for (const char* url : refused) {
        // Cleared on each pass, so the count below belongs to this address alone.
        problems.clear();
        EXPECT_FALSE(engine::OpenURL(url)) << url;
        ASSERT_EQ(problems.size(), 1u) << url;
        EXPECT_NE(problems[0].find("refused"), std::string::npos) << problems[0];
    }
    // A refused address must never have reached the opener.
    EXPECT_TRUE(opener.opened().empty());
}

TEST_F(UrlOpenerTest, NoOpenerOrAFailingOneReportsFalse) {
    {
        // The fixture's opener is still installed, so the slot has to be emptied on purpose: pages
        // is left null in the first argument and flagged in the second.
        engine::Services noOpener({}, {.pages = true});
        EXPECT_FALSE(engine::OpenURL("https://example.org/"));
        EXPECT_EQ(problems.size(), 1u);
    }

    FailingOpener failing;
    engine::Services refusing({.pages = &failing});
    problems.clear();
    EXPECT_FALSE(engine::OpenURL("https://example.org/"));
    // FailingOpener logs nothing itself, so this one error comes from OpenURL.
    EXPECT_EQ(problems.size(), 1u);
}

TEST_F(UrlOpenerTest, AnOpenerThatGoesAwayUninstallsItself) {
    // Held by pointer so that it can be destroyed before the bundle declared after it.
    auto shortLived = std::make_unique<engine::RecordingUrlOpener>();
    engine::Services briefly({.pages = shortLived.get()});
    // Gone before its bundle: it takes itself out of the slot.
    shortLived.reset();
    // The slot is empty at this point; the fixture's opener does not return while the bundle named
    // briefly is alive.
    EXPECT_EQ(engine::UrlOpener::Current(), nullptr);
}

} // namespace
