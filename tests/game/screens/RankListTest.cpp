/*
 * Tests the rank list board in a running game: opening and closing it by taps, the rows it fills,
 * the player's own row, the name field and the portraits. One fixture steps frames with the
 * harness `h`, opens the board and reads rows and labels from the live objects. A restart starts
 * the game anew, so its helpers look those objects up at each call. A second fixture puts portrait
 * bundles into a temporary asset folder and names one before the board first opens, since that is
 * when it is read. Two tests need no scene and check the rank formula and the name file.
 */
#include "tests/game/screens/ScreenScene.h"

#include "game/economy/MoneyManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/screens/FillRankList.h"
#include "game/ui/screens/HeadName.h"
#include "game/ui/screens/RankListManager.h"
#include "game/ui/screens/RankParam.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/BundleFormat.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <SDL_ttf.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;
namespace fs = std::filesystem;

// The expected ranks start at 7600 and fall by 50 for each unit of balance. 12.34 takes off 617
// and gives 6983; 0.01 takes off half a place, and 7599.5 becomes 7599. At 152 the subtraction
// reaches 0, so from there on the rank is held at 1.
TEST(SelfRankTest, TheFormulaAsItStandsAndNeverBelowFirst) {
    const struct {
        float balance;
        int rank;
    } cases[] = {{0, 7600}, {0.01f, 7599}, {1, 7550}, {12.34f, 6983}, {100, 2600}, {150, 100},
                 {151, 50}, {151.98f, 1},  {152, 1},  {200, 1},       {1e9f, 1}};
    for (const auto& c : cases) EXPECT_EQ(FillRankList::SelfRank(c.balance), c.rank) << c.balance;
}

class RankList : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
        h.Step(2);
    }
    static RankListManager& board() { return *RankListManager::Instance(); }
    /// A new start of the game, by the same player from the paid campaign.
    void Restart() {
        h.Restart();
        h.Step(2);
        AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
        h.Step();
    }
    static FillRankList& list() { return *board().FillRankListI.get(); }
    // A failed ASSERT leaves only this helper, not the test that called it, so later failures in
    // the same test may stem from a board that did not open.
    void Open() {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "rankListBtn"));
        h.Step(2);
        ASSERT_TRUE(Active("RankList"));
    }
    // One second is longer than the closing animation, during which the board is still active.
    void Close() {
        ASSERT_TRUE(engine::UiTest::Click(h.scene(), "board/closs"));
        h.StepSeconds(1);
        ASSERT_FALSE(Active("RankList"));
    }
    // Ranks 1 to 4 are held in an array counted from 0, so rank 4 is index 3; from 5 on the row is
    // found by its object's name, such as "rank5". `rank` must be at least 1, as 0 would turn into
    // a huge index.
    static RankParam& Row(int rank) {
        return *(rank <= 4 ? list().thisRankParam03[static_cast<std::size_t>(rank - 1)].get()
                           : engine::UiTest::Find(RankListManager::Instance()->gameObject()->scene(),
                                                  "rank" + std::to_string(rank))
                                 ->GetComponent<RankParam>());
    }
    static RankParam& Own() { return *list().thisObj.get(); }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t.get() ? t->text : "<none>"; }
    static const engine::Sprite* Head(RankParam& row) { return row.thisHeadImg->sprite; }
    // Tests compare this with a row's portrait by address, so a match means the very same sprite
    // object.
    static const engine::Sprite* Default() { return ui_parts::Sprite("Heads", "head_default"); }
};

TEST_F(RankList, ItsTextIsLegibleAndWhatItOffersToTapIsLargeEnough) {
    Open();
    engine::GameObject* panel = board().thisObj.get();
    std::vector<engine::Text*> texts;
    panel->GetComponentsInChildren(texts);
    for (engine::Text* text : texts) {
        // Hidden and empty labels show nothing to read, so their size does not count.
        if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
        // Best-fit text may shrink to its minimum size, so that minimum is what has to be legible,
        // not the nominal font size.
        EXPECT_GE(text->resizeTextForBestFit ? text->resizeTextMinSize : text->fontSize, 36) << text->text;
    }
    for (const char* target : {"board/closs", "self/changeName"}) {
        const engine::Rect r = engine::RectTransform::Of(engine::UiTest::Find(h.scene(), target))->rect();
        // The shorter side is measured, so a wide but flat button does not pass.
        EXPECT_GE(std::min(r.width, r.height), 126) << target;
        EXPECT_TRUE(engine::UiTest::IsReachable(h.scene(), target)) << target;
    }
}

TEST_F(RankList, ANewPlayerSeesTheirNameNoCashAndRank7600) {
    Open();
    EXPECT_EQ(TextOf(Own().thisHeadName), "PLAYER");
    EXPECT_EQ(TextOf(Own().thisGoldMoney), "0.00");
    EXPECT_EQ(TextOf(Own().thisID), "7600");
    EXPECT_EQ(Head(Own()), Default());
}

TEST_F(RankList, AHundredPlayersFromTheMostCashDownEachWithTheirPortrait) {
    Open();
    ASSERT_TRUE(board().headsLoaded());
    // The loop below indexes the list up to 99, so a wrong size has to stop the test here.
    ASSERT_EQ(list().cashUserDataList.size(), 100u);
    // One above the highest amount allowed, so the first player passes the order check. Equal
    // neighbours pass too, as the order only has to be non-increasing.
    int before = 20001;
    for (int rank = 1; rank <= 100; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        const RankListData& player = list().cashUserDataList[static_cast<std::size_t>(rank - 1)];
        EXPECT_GE(player.cash, 10000);
        EXPECT_LE(player.cash, 20000);
        EXPECT_LE(player.cash, before);
        before = player.cash;
        RankParam& row = Row(rank);
        EXPECT_EQ(TextOf(row.thisID), std::to_string(rank));
        EXPECT_EQ(TextOf(row.thisHeadName), player.name);
        char amount[16];
        // Cash is held in hundredths: 12345 is shown as 123.45, and 10005 as 100.05, where the
        // padding keeps the zero.
        std::snprintf(amount, sizeof amount, "%d.%02d", player.cash / 100, player.cash % 100);
        EXPECT_EQ(TextOf(row.thisGoldMoney), amount);
        // Every name of the list has its own portrait.
        ASSERT_NE(Head(row), nullptr);
        EXPECT_NE(Head(row), Default());
        EXPECT_EQ(Head(row)->name, player.name);
    }
}

TEST_F(RankList, ReopeningKeepsThePlayersAndFollowsTheBalanceARestartDrawsNewOnes) {
    Open();
    // A copy, not a reference, because the list is compared after the board has been reopened and
    // the game restarted.
    const std::vector<RankListData> first = list().cashUserDataList;
    Close();
    MoneyManager::Instance()->CallBackAGoldMoney(12.34f);
    h.StepSeconds(3);
    Open();
    ASSERT_EQ(list().cashUserDataList.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(list().cashUserDataList[i].name, first[i].name);
        EXPECT_EQ(list().cashUserDataList[i].cash, first[i].cash);
    }
    // The new player began with nothing, so the balance is just the 12.34 added above, and 7600
    // less 617 gives the rank.
    EXPECT_EQ(TextOf(Own().thisGoldMoney), "12.34");
    EXPECT_EQ(TextOf(Own().thisID), "6983");

    Restart();
    Open();
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i) same += list().cashUserDataList[i].name == first[i].name;
    // The draw is random, so a few places may hold the same name by chance; a list kept across the
    // restart would match in all 100.
    EXPECT_LT(same, 10);
}

TEST_F(RankList, NamesAreDrawnWithoutRepeatsBeyondTheListsOwnTwins) {
    HeadName& names = HeadName::Instance();
    ASSERT_EQ(names.names.size(), 450u);
    std::set<std::string> distinct(names.names.begin(), names.names.end());
    // Four fewer than the entries, because the list itself holds some names twice.
    EXPECT_EQ(distinct.size(), 446u);
    std::map<std::string, int> drawn;
    // As many draws as entries. If an entry came up again before the rest were used, another would
    // be left out, and the 446 distinct names or the limit of two would fail.
    for (int i = 0; i < 450; ++i) ++drawn[names.GetRandomName()];
    EXPECT_EQ(drawn.size(), 446u);
    for (const auto& [name, count] : drawn) EXPECT_LE(count, 2) << name;
    // All drawn: the list is put back rather than running dry.
    EXPECT_FALSE(names.GetRandomName().empty());
}

// A name is set in one face: the interface's, or the CJK face when the interface's lacks a
// character. Either way every character of it must be there, or it shows as boxes.
TEST(HeadNamesTest, EveryNameHasAllItsCharactersInTheFaceItIsSetIn) {
    // This test runs without the scene fixture, so it starts and ends the font library itself.
    ASSERT_EQ(TTF_Init(), 0);
    const fs::path fonts = fs::path(TIDEWICK_GENERATED_ASSETS_DIR) / "Fonts";
    TTF_Font* ui = TTF_OpenFont((fonts / "DejaVuSans-Bold.ttf").c_str(), 40);
    TTF_Font* cjk = TTF_OpenFont((fonts / "wqy-microhei.ttc").c_str(), 40);
    ASSERT_TRUE(ui && cjk) << TTF_GetError();
    std::ifstream in(fs::path(TIDEWICK_ASSETS_DIR) / "Data" / "HeadNames.txt");
    int names = 0;
    for (std::string line; std::getline(in, line); ++names) {
        std::vector<uint32_t> points;
        for (std::size_t i = 0; i < line.size();) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            // The lead byte of a UTF-8 character gives its length, and the mask below keeps its
            // payload: 5 bits for two bytes, 4 for three, 3 for four. Each following byte adds 6
            // bits. E6 9D 8E gives 6, then 0x19D, then 0x674E, which is 李. The file must be valid
            // UTF-8, as nothing here checks the following bytes.
            const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            uint32_t cp = length == 1 ? c : c & (0x3F >> (length - 1));
            for (int k = 1; k < length; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
            points.push_back(cp);
            i += static_cast<std::size_t>(length);
        }
        // One face must have every character of the name; a name split between the two faces
        // fails.
        auto covers = [&points](TTF_Font* font) {
            for (uint32_t cp : points)
                if (!TTF_GlyphIsProvided32(font, cp)) return false;
            return true;
        };
        EXPECT_TRUE(covers(ui) || covers(cjk)) << line;
        // Counts characters, not bytes, so a CJK character weighs the same as a Latin letter.
        EXPECT_LE(points.size(), 14u) << line << " is too long for its row";
    }
    // Also fails when the file cannot be opened, since the loop then counts no lines.
    EXPECT_EQ(names, 450);
    TTF_CloseFont(ui);
    TTF_CloseFont(cjk);
    TTF_Quit();
}

TEST_F(RankList, TheNameIsStoredAtEveryChangeLimitedAndKeptAcrossARestart) {
    Open();
    // Typing adds to what the field already holds, so it is emptied first.
    board().changeName->SetText("");
    ASSERT_TRUE(engine::UiTest::Type(h.scene(), "self/changeName", "李小龙"));
    EXPECT_EQ(engine::Store::GetString("_playerName"), "李小龙");
    EXPECT_EQ(TextOf(Own().thisHeadName), "李小龙");

    // Three characters are there already, so only the first nine of these fifteen fit. The limit
    // counts characters: the stored name is 19 bytes long.
    ASSERT_TRUE(engine::UiTest::Type(h.scene(), "self/changeName", "Ωmega-Fisher-Jo"));
    // Typed on: twelve characters at most.
    EXPECT_EQ(engine::Store::GetString("_playerName"), "李小龙Ωmega-Fis");
    Close();
    Restart();
    Open();
    EXPECT_EQ(TextOf(Own().thisHeadName), "李小龙Ωmega-Fis");
    EXPECT_EQ(board().changeName->text(), "李小龙Ωmega-Fis");

    // Cleared: the empty name is stored and shown.
    board().changeName->SetText("");
    // The default "unset" tells a stored empty name from a key that is absent.
    EXPECT_EQ(engine::Store::GetString("_playerName", "unset"), "");
    Close();
    Open();
    EXPECT_EQ(TextOf(Own().thisHeadName), "");
}

TEST_F(RankList, TheBackButtonClosesItAfterItsAnimationAndTheScreenTakesTapsAgain) {
    Open();
    // Under the open board the main screen's buttons cannot be reached.
    EXPECT_FALSE(engine::UiTest::IsReachable(h.scene(), "setting"));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "board/closs"));
    // The button is switched off by the tap itself, before any frame runs, so a second tap cannot
    // start another closing.
    EXPECT_FALSE(board().backBtn->interactable);
    // The closing ends between 0.4 and 0.8 seconds after the tap; until then the board stays up
    // and keeps covering the main screen.
    h.StepSeconds(0.4f);
    EXPECT_TRUE(Active("RankList"));
    EXPECT_FALSE(engine::UiTest::IsReachable(h.scene(), "setting"));
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Active("RankList"));
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.5f);
    EXPECT_TRUE(PopUIManager::Instance()->Find(PopUIEnum::setting)->IsOpen());
}

TEST_F(RankList, OpenedAgainWhileClosingItStaysOpen) {
    Open();
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "board/closs"));
    h.StepSeconds(0.2f);
    // Called directly, as the main screen's button cannot be tapped under the board. The full
    // second that follows outlasts the interrupted closing, so a hide still pending from it would
    // show.
    board().ShowUI();
    h.StepSeconds(1);
    EXPECT_TRUE(Active("RankList"));
    EXPECT_TRUE(board().backBtn->interactable);
}

/// The game started with the head bundle at `name` under a packaged folder of the test's own.
class RankListBundle : public ScreenScene {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("tidewick-heads-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "StreamingAssets" / "UnkonwPack");
        ScreenScene::SetUp();
        engine::Resources::AddRoot(root_.string());
    }
    // Clearing drops the generated assets' root as well, so it is added back for later tests. The
    // cache is emptied so that nothing loaded from this folder outlives it.
    void TearDown() override {
        engine::Resources::ClearAddedRoots();
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        engine::Resources::ClearCache();
        fs::remove_all(root_);
    }
    static std::vector<uint8_t> RealBundle() {
        std::ifstream in(fs::path(TIDEWICK_GENERATED_ASSETS_DIR) /
                             "StreamingAssets/UnkonwPack/HeadCodeAndroid.QV",
                         std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / "StreamingAssets" / "UnkonwPack" / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    /// Restarts with the bundle `name`, opens the board and counts the log lines about it.
    int OpenWith(const std::string& name) {
        h.Restart();
        // Set after the restart and before the board opens, because the bundle is read at the
        // first opening.
        RankListManager::Instance()->headBundle = "/UnkonwPack/" + name;
        h.ClearLog();
        h.Step(3);
        RankListManager::Instance()->ShowUI();
        // True for a bad bundle as well: it says that loading was tried, not that portraits were
        // found.
        EXPECT_TRUE(RankListManager::Instance()->headsLoaded());
        h.Step(2);
        int lines = 0;
        for (const std::string& line : h.logLines())
            lines += line.find("player pictures") != std::string::npos;
        return lines;
    }
    // Looks only at the rows in `thisRankParam03`. A missing default picture gives false, so rows
    // with no sprite at all do not pass as showing it.
    static bool AllDefault() {
        FillRankList& list = *RankListManager::Instance()->FillRankListI.get();
        const engine::Sprite* fallback = ui_parts::Sprite("Heads", "head_default");
        for (const auto& row : list.thisRankParam03) {
            if (row->thisHeadImg->sprite != fallback) return false;
        }
        return fallback != nullptr;
    }
    fs::path root_;
};

TEST_F(RankListBundle, AMissingTruncatedOrGarbledBundleShowsTheDefaultPictureAndSaysSoOnce) {
    const std::vector<uint8_t> real = RealBundle();
    // Catches a bundle that could not be opened, which reads as empty, before its bytes are
    // indexed below.
    ASSERT_GT(real.size(), 1000u);
    std::vector<uint8_t> garbled = real;
    // XOR with a non-zero value is sure to change the byte, while the file's length stays the
    // same.
    garbled[real.size() / 2] ^= 0x5A;
    std::vector<uint8_t> unscrambledByTheWriter = real;
    unscrambledByTheWriter[0] = engine::bundle_format::Unscramble(real[0]);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool write;
    } cases[] = {
        {"Missing.QV", {}, false},
        {"Empty.QV", {}, true},
        {"Truncated.QV", {real.begin(), real.begin() + static_cast<std::ptrdiff_t>(real.size() / 3)}, true},
        {"Garbled.QV", garbled, true},
        {"NotScrambled.QV", unscrambledByTheWriter, true},
        {"Noise.QV", std::vector<uint8_t>(5000, 0x33), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write) Write(c.name, c.bytes);
        EXPECT_EQ(OpenWith(c.name), 1);
        EXPECT_TRUE(AllDefault());
    }
    // The real one, copied there, is read: the fixture itself is sound.
    Write("Copy.QV", real);
    EXPECT_EQ(OpenWith("Copy.QV"), 0);
    EXPECT_FALSE(AllDefault());
}

// No frame runs between ShowUI and the checks, so both the reading and the filling of the rows
// must happen inside that call. The test's own folder stays empty here, so the bundle comes from
// the generated assets.
TEST_F(RankListBundle, ThePicturesAreReadWhenTheBoardFirstOpensAndShowAtOnce) {
    h.Restart();
    h.Step(3);
    EXPECT_FALSE(RankListManager::Instance()->headsLoaded());
    RankListManager::Instance()->ShowUI();
    EXPECT_TRUE(RankListManager::Instance()->headsLoaded());
    EXPECT_FALSE(AllDefault());
}

} // namespace
} // namespace screentest
