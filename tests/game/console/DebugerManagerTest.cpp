/*
 * Works the developer console through taps, keys, drags and log lines, and checks its fields
 * together with their effect on the game. It covers which versions keep the console, how log lines
 * are counted, filtered and shown, what each page changes, and how presses on the window are kept
 * from the game. Fields can be read right after a change, but an item is found only once a frame
 * has drawn it. Window sizes are in units that scale with the screen, 2.5 pixels each at a width
 * of 1080.
 */
#include "tests/game/console/ConsoleScene.h"

#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/foundation/Debuger.h"
#include "game/tools/console/IDebuger.h"
#include "game/tools/replay/ReplayFile.h"
#include "game/tools/replay/ReplayRecorder.h"

#include "engine/core/Input.h"
#include "engine/devui/DevUi.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"

#include <unistd.h>

#include <filesystem>
#include <thread>

namespace consoletest {
namespace {

using game::DebugerManager;
using game::DebugType;

TEST(DebugerManagerVersionTest, NinetyNineAfterTheFirstCharacterEnablesTheConsole) {
    // What matters is where the text 99 begins. At index 1, as in "199" and "x99", it enables the
    // console; at index 0, as in "99.1" and "99", it does not. "1.9.9" never has the two digits
    // side by side.
    const struct {
        const char* version;
        bool enabled;
    } cases[] = {
        {"1.99", true},  {"1.99.0", true}, {"0.0.99", true}, {"199", true},
        {"99.1", false}, {"1.0.9", false}, {"1.0.0", false}, {"9", false},
        {"", false},     {"99", false},    {"1.9.9", false}, {"x99", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DebugerManager::VersionAllowsDebugging(c.version), c.enabled) << c.version;
}

// Boots with a version that holds no 99, so the console has to take itself out of the scene.
class ReleaseConsole : public ConsoleScene {
protected:
    ReleaseConsole() : ConsoleScene("1.0.0") {}
};

TEST_F(ReleaseConsole, RemovesItselfAndLeavesNothingRunning) {
    h.Step();
    EXPECT_EQ(h.scene().FindObjectOfType<DebugerManager>(true), nullptr);
    EXPECT_EQ(h.scene().Find("DebugerManager"), nullptr);
    // These three are shared by the whole process and would outlast the console; an interceptor
    // left behind, for one, could go on taking presses from the game.
    EXPECT_EQ(engine::DevUi::Current(), nullptr);
    EXPECT_EQ(engine::Input::interceptor(), nullptr);
    EXPECT_FALSE(game::Debuger::EnableLog);
}

class Console : public ConsoleScene {};

TEST_F(Console, TestBuildsGetTheCollapsedWindowAndTraces) {
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->AllowDebugging);
    EXPECT_TRUE(game::Debuger::EnableLog);
    ASSERT_NE(engine::DevUi::Current(), nullptr);
    const auto fps = console->devUi()->ItemRect("FPS");
    ASSERT_TRUE(fps.has_value());
    // 80 x 30 units at 2.5 pixels a unit on a 1080-wide screen.
    EXPECT_NEAR(fps->z - fps->x, 200, 1);
    EXPECT_NEAR(fps->w - fps->y, 75, 1);
    // The page buttons belong to the expanded window only.
    EXPECT_FALSE(Shows("数据"));
}

TEST_F(Console, TheFontHasTheChineseCaptions) {
    // ImGui works on one current context, so the console's has to be chosen before its fonts are
    // read.
    ImGui::SetCurrentContext(console->devUi()->context());
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    ASSERT_NE(font, nullptr);
    for (ImWchar c : {u'数', u'据', u'卸', u'渲', u'显', u'：', u'A'}) {
        // The lookup without fallback gives null for a missing character, where the usual one
        // would return a substitute and hide the gap.
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << static_cast<int>(c);
    }
    // 13 units at 2.5 pixels each make 32.5.
    EXPECT_NEAR(font->FontSize, 32.5f, 0.6f);
}

TEST_F(Console, LogTypesCountAndColourTheFrameRate) {
    // Drops whatever the boot logged, so that the indices and counts below start from zero.
    console->ClearLogs();
    engine::Log::Warning("w1");
    engine::Log::Warning("w2");
    engine::Log::Warning("w3");
    // Lines logged on the test's own thread are counted at once, without a frame in between.
    EXPECT_EQ(console->_warningLogCount, 3);
    EXPECT_EQ(console->_fpsColor, engine::Color::yellow());
    engine::Log::Assertion("a");
    EXPECT_EQ(console->_fpsColor, engine::Color::yellow()) << "fatal entries change no colour";
    engine::Log::Exception("x");
    EXPECT_EQ(console->_fpsColor, engine::Color::red());
    engine::Log::Info("i");
    // Assertions are filed as Fatal and exceptions as Error. Indices 1 and 2, left out here, are
    // the other two warnings.
    const struct {
        std::size_t index;
        const char* type;
        const char* message;
    } expected[] = {{0, "Warning", "w1"}, {3, "Fatal", "a"}, {4, "Error", "x"}, {5, "Info", "i"}};
    ASSERT_EQ(console->_logInformations.size(), 6u);
    for (const auto& e : expected) {
        EXPECT_EQ(console->_logInformations[e.index].type, e.type);
        EXPECT_EQ(console->_logInformations[e.index].message, e.message);
        EXPECT_EQ(console->_logInformations[e.index].time.size(), 8u);
    }
    EXPECT_EQ(console->_errorLogCount, 1);
    EXPECT_EQ(console->_fatalLogCount, 1);
    EXPECT_EQ(console->_infoLogCount, 1);

    OpenPage("输出");
    TapItem("Clear");
    EXPECT_TRUE(console->_logInformations.empty());
    EXPECT_EQ(console->_fpsColor, engine::Color::white());
    EXPECT_EQ(console->_warningLogCount + console->_errorLogCount + console->_fatalLogCount, 0);
}

TEST_F(Console, FiltersHideEntriesButKeepThemCounted) {
    OpenPage("输出");
    console->ClearLogs();
    engine::Log::Info("an info line");
    engine::Log::Warning("a warning line");
    h.Step();
    EXPECT_TRUE(Shows("log 0"));
    EXPECT_TRUE(Shows("log 1"));
    TapItem("Info");
    EXPECT_FALSE(console->_showInfoLog);
    // Logged while its type is hidden: it still gets index 2 and is counted, but no item is drawn
    // for it.
    engine::Log::Info("another info line");
    h.Step();
    EXPECT_FALSE(Shows("log 0"));
    // Items are named by their index in the full list and not by their place on screen, so the
    // warning stays "log 1" although nothing is shown above it.
    EXPECT_TRUE(Shows("log 1"));
    EXPECT_FALSE(Shows("log 2"));
    EXPECT_EQ(console->_infoLogCount, 2);
    EXPECT_EQ(console->_logInformations.size(), 3u);
}

TEST_F(Console, ChoosingAnEntryShowsItsMessageAndTheCallsThatWroteIt) {
    OpenPage("输出");
    console->ClearLogs();
    engine::Log::Error("first line\nsecond line");
    h.Step();
    TapItem("log 0");
    EXPECT_EQ(console->_currentLogIndex, 0);
    h.Step();
    ASSERT_TRUE(Shows("detail"));
    const game::LogData& entry = console->_logInformations[0];
    // The indented "  at " marks a line of the call list, which is recorded together with the
    // message.
    EXPECT_NE(entry.stackTrace.find("  at "), std::string::npos) << entry.stackTrace;
    // A second tap on the chosen entry drops the choice, and -1 stands for none.
    TapItem("log 0");
    EXPECT_EQ(console->_currentLogIndex, -1);
}

TEST_F(Console, LinesFromAnotherThreadArriveOnTheFrameLoop) {
    console->ClearLogs();
    // Joined at once, so the line has surely been written before the list is checked. The list is
    // still empty because only a frame takes in lines from other threads.
    std::thread([] { engine::Log::Warning("from a worker"); }).join();
    EXPECT_TRUE(console->_logInformations.empty());
    h.Step();
    ASSERT_EQ(console->_logInformations.size(), 1u);
    EXPECT_EQ(console->_logInformations[0].message, "from a worker");
    EXPECT_EQ(console->_fpsColor, engine::Color::yellow());
}

TEST_F(Console, ExpandingFillsTheDataFieldsAndTheFrameRateButtonCollapses) {
    // Set before expanding, because that is when the fields take over the game's values.
    game::MoneyData::Instance()->SetMoney(1234);
    game::MoneyData::Instance()->SetGoldMoney(5.5f);
    Expand();
    // At 2.5 pixels a unit, the expanded window covers 900 x 1500 pixels of the 1080 x 1920
    // screen.
    EXPECT_EQ(console->_windowRect.width, 360);
    EXPECT_EQ(console->_windowRect.height, 600);
    EXPECT_EQ(console->coinCount, "1234");
    // Cash is written with two decimals, so 5.5 becomes 5.50.
    EXPECT_EQ(console->cashCount, "5.50");
    EXPECT_EQ(console->depthLevel, "1");
    EXPECT_EQ(console->_debugType, DebugType::Data);
    EXPECT_TRUE(Shows("coins apply"));
    TapItem("FPS");
    EXPECT_FALSE(console->_expansion);
    EXPECT_EQ(console->_windowRect.width, 100);
    EXPECT_EQ(console->_windowRect.height, 60);
}

TEST_F(Console, PageButtonsShowTheirPages) {
    Expand();
    // The system page is listed without an item, so only the page switch is checked for it. The
    // data page comes last because the window opens on it: returning from another page proves that
    // its button works.
    const struct {
        const char* caption;
        DebugType page;
        const char* item;
    } pages[] = {
        {"输出", DebugType::Console, "Clear"},       {"内存", DebugType::Memory, "collect"},
        {"系统", DebugType::System, nullptr},        {"屏幕", DebugType::Screen, "full screen"},
        {"画质", DebugType::Quality, "quality up"},  {"环境", DebugType::Environment, "quit"},
        {"调试", DebugType::Debug, "Trigger areas"}, {"数据", DebugType::Data, "coins apply"},
    };
    for (const auto& p : pages) {
        TapItem(p.caption);
        EXPECT_EQ(console->_debugType, p.page) << p.caption;
        if (p.item) {
            EXPECT_TRUE(Shows(p.item)) << p.caption;
        }
    }
}

TEST_F(Console, DataPageAppliesThroughTheGameAndRefusesNonsense) {
    Expand();
    // Each row names the field to fill through a member pointer, so one loop serves them all.
    // Blanks around a number are accepted, as the coins row shows.
    const struct {
        std::string DebugerManager::*field;
        const char* text;
        const char* apply;
    } edits[] = {
        {&DebugerManager::coinCount, " 987654321 ", "coins apply"},
        {&DebugerManager::cashCount, "12.25", "cash apply"},
        {&DebugerManager::depthLevel, "3", "depth apply"},
        {&DebugerManager::fishLevel, "2", "capacity apply"},
        {&DebugerManager::offlineLevel, "4", "offline apply"},
    };
    for (const auto& e : edits) {
        // Written straight into the field, because typing has a test of its own.
        console->*e.field = e.text;
        TapItem(e.apply);
    }
    game::MoneyData& money = *game::MoneyData::Instance();
    EXPECT_EQ(money.GetMoney(), 987654321);
    EXPECT_FLOAT_EQ(money.GetGoldMoney(), 12.25f);
    const game::SkillData& skills = game::SkillData::Instance();
    EXPECT_EQ(skills.GetDeeplevel(), 3);
    EXPECT_EQ(skills.GetFishlevel(), 2);
    EXPECT_EQ(skills.GetOfflinelevel(), 4);
    // Applying a level also saves it, so the store has to agree with the running game.
    EXPECT_EQ(engine::Store::GetInt("SkillData_Fish"), 2);

    h.ClearLog();
    // Each row breaks another rule: letters after digits, no text, a word that number parsers may
    // accept, a level below 1 and one above the highest.
    const struct {
        std::string DebugerManager::*field;
        const char* text;
        const char* apply;
    } refused[] = {
        {&DebugerManager::coinCount, "12abc", "coins apply"},
        {&DebugerManager::coinCount, "", "coins apply"},
        {&DebugerManager::cashCount, "nan", "cash apply"},
        {&DebugerManager::depthLevel, "0", "depth apply"},
        {&DebugerManager::fishLevel, "100000", "capacity apply"},
    };
    for (const auto& e : refused) {
        console->*e.field = e.text;
        TapItem(e.apply);
    }
    // The values applied above must all have survived, since a refused text changes nothing.
    EXPECT_EQ(money.GetMoney(), 987654321);
    EXPECT_FLOAT_EQ(money.GetGoldMoney(), 12.25f);
    EXPECT_EQ(skills.GetDeeplevel(), 3);
    EXPECT_EQ(skills.GetFishlevel(), 2);
    EXPECT_TRUE(h.LogContains("\"12abc\" is not a whole number"));
    EXPECT_TRUE(h.LogContains("\"100000\" is not a level from 1 to"));
}

TEST_F(Console, TypingGoesToTheFocusedField) {
    Expand();
    TapItem("coins field");
    engine::DevUi& ui = *console->devUi();
    // Select the old amount and type over it.
    ui.QueueKey(224, true);
    ui.QueueKey(4, true);
    // A frame has to run while both keys are down, so that the selection is made before the new
    // text arrives.
    h.Step();
    ui.QueueKey(4, false);
    ui.QueueKey(224, false);
    ui.QueueText("4321");
    h.Step(2);
    EXPECT_EQ(console->coinCount, "4321");
    TapItem("coins apply");
    EXPECT_EQ(game::MoneyData::Instance()->GetMoney(), 4321);
}

TEST_F(Console, QualityButtonsStepThroughTheLevels) {
    // The level is shared by the whole process, so it is reset both before and after the test.
    engine::QualitySettings::Reset();
    OpenPage("画质");
    const int start = engine::QualitySettings::GetQualityLevel();
    TapItem("quality down");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), start - 1);
    // The loop below climbs from 0 to the top in six taps, so there are at most seven levels and
    // this loop starts from level 5 or lower. Six taps down therefore overrun the bottom by at
    // least one, and the level has to hold at 0.
    for (int i = 0; i < 6; ++i) TapItem("quality down");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    for (int i = 0; i < 6; ++i) TapItem("quality up");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), engine::QualitySettings::count() - 1);
    engine::QualitySettings::Reset();
}

TEST_F(Console, QuitButtonAsksTheLoopToEnd) {
    OpenPage("环境");
    // The request is a flag of the whole process, so it has to be clear first; the fixture's
    // TearDown resets it.
    EXPECT_FALSE(engine::Application::quitRequested());
    TapItem("quit");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(Console, TheEnvironmentPageSavesTheRunAsAReplay) {
    OpenPage("环境");
    EXPECT_FALSE(Shows("save replay")) << "nothing is recorded, so nothing to save";
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tidewick-console-replays-" + std::to_string(::getpid()));
    // An earlier run with the same id may have left files, which would spoil the count of one
    // below.
    std::filesystem::remove_all(folder);
    {
        game::ReplayStart start;
        start.seed = 5;
        // The save button is there only while a recorder exists, so this one has to live until the
        // tap is done.
        game::ReplayRecorder recorder(start, engine::Application::info().version);
        recorder.folder = folder.string();
        // The three frames are fed in by hand. The harness's own steps do not reach the recorder,
        // so the file holds exactly three.
        for (int i = 0; i < 3; ++i) recorder.BeforeFrame(1.0f / 60.0f);
        // Draws the page again, now with the save button on it.
        h.Step();
        TapItem("save replay");
    }
    ASSERT_TRUE(std::filesystem::exists(folder));
    std::vector<std::filesystem::path> saved(std::filesystem::directory_iterator(folder), {});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".twr");
    EXPECT_TRUE(h.LogContains("play it with --replay " + saved[0].string()));
    std::string error;
    // The version has to be the fixture's, since the recorder was given the version set for the
    // application.
    const auto file = game::ReplayFile::Read(saved[0].string(), "1.99.0", error);
    ASSERT_TRUE(file.has_value()) << error;
    EXPECT_EQ(file->start.seed, 5u);
    EXPECT_EQ(file->frames.size(), 3u);
    std::filesystem::remove_all(folder);
}

TEST_F(Console, DebugSwitchesFlipTheirDrawings) {
    OpenPage("调试");
    ASSERT_EQ(console->DebugerBoolList.size(), 3u);
    auto* drawing = dynamic_cast<game::IDebuger*>(
        console->DebugerBoolList[0].debugerObject.get()->components().front().get());
    ASSERT_NE(drawing, nullptr);
    // Counts the corner points in ImGui's background list, which starts empty in each frame, so
    // the number tells how much the last frame drew there.
    const auto background = [] {
        ImGui::SetCurrentContext(engine::DevUi::Current()->context());
        return ImGui::GetBackgroundDrawList()->VtxBuffer.Size;
    };
    const int before = background();
    EXPECT_FALSE(drawing->GetAllowDebug());
    TapItem("Trigger areas");
    EXPECT_TRUE(drawing->GetAllowDebug());
    // The switch is thrown by the tap; this frame is sure to draw with it on.
    h.Step();
    EXPECT_GT(background(), before + 50) << "the trigger areas are drawn";
}

TEST_F(Console, PressesOnTheWindowNeverReachTheGame) {
    const auto fps = console->devUi()->ItemCenterOnScreen("FPS");
    ASSERT_TRUE(fps.has_value());
    h.PointerDown(*fps);
    h.Step();
    // The console takes the press and hides it from the game, yet still acts on it itself, as the
    // expanded window below shows.
    EXPECT_FALSE(engine::Input::GetMouseButtonDown());
    EXPECT_FALSE(engine::Input::GetMouseButton());
    h.PointerUp(*fps);
    h.Step();
    EXPECT_FALSE(engine::Input::GetMouseButtonUp());
    EXPECT_TRUE(console->_expansion);

    // The expanded window reaches 600 units, or 1500 pixels, down from the top. This point is
    // measured from the bottom and so lies 1620 pixels down, just below the window.
    const engine::Vector2 elsewhere{900, 300};
    h.PointerDown(elsewhere);
    h.Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown());
    h.PointerUp(elsewhere);
    h.Step();
}

TEST_F(Console, TheTitleStripDragsTheWindowAndItStaysOnScreen) {
    // The strip is the top 20 units of the window.
    const engine::Vector2 strip{125, 1920 - 25};
    h.Drag(strip, {525, 1920 - 425}, 0.2f);
    h.Step();
    // The pointer moved 400 pixels right and 400 down, which is 160 units each way from a window
    // that started in the corner.
    EXPECT_NEAR(console->_windowRect.x, 160, 2);
    EXPECT_NEAR(console->_windowRect.y, 160, 2);
    h.Drag({525, 1920 - 425}, {2000, -400}, 0.2f);
    h.Step(2);
    // The drag ends far off the screen, but the window stops where it still fits whole: 432 - 100
    // = 332 units across and 768 - 60 = 708 down.
    EXPECT_NEAR(console->_windowRect.x, 1080 / 2.5f - 100, 1);
    EXPECT_NEAR(console->_windowRect.y, 1920 / 2.5f - 60, 1);
}

class SmallScreenConsole : public ConsoleScene {
protected:
    SmallScreenConsole() : ConsoleScene("1.99.0", 540, 960) {}
};

TEST_F(SmallScreenConsole, ScalesWithTheScreenWidth) {
    // Half the width of 1080 gives half the scale, 1.25 pixels a unit, so the button of 80 x 30
    // units measures 100 x 37.5 pixels.
    EXPECT_FLOAT_EQ(DebugerManager::WindowScale(), 1.25f);
    const auto fps = console->devUi()->ItemRect("FPS");
    ASSERT_TRUE(fps.has_value());
    EXPECT_NEAR(fps->z - fps->x, 100, 1);
    EXPECT_NEAR(fps->w - fps->y, 37.5f, 1);
}

} // namespace
} // namespace consoletest
