#include "tests/game/screens/ScreenScene.h"

#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/fish/CatchedFishes.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"

#include <cstdlib>
#include <set>
#include <string>

namespace screentest {
namespace {

using namespace game;

// Half the reference size: enough to see, small enough to keep in the repository.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// Draws the scene's frames onto a software surface with the real fonts.
class ScreenRender : public ScreenScene {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // A player past the tutorials, so the pictures show the game itself.
        using Seen = void (*)(bool);
        const Seen guides[] = {&GuideData::IsGuidedUpgradeLength,  &GuideData::IsGuidedUpgradeStrength,
                               &GuideData::IsGuidedUpgradeEarning, &GuideData::IsGuidedClearFish,
                               &GuideData::IsGuidedUnlockFish,     &GuideData::IsGuidedCatchBottle,
                               &GuideData::IsGuidedOpenBottle,     &GuideData::IsGuidedRateUs};
        for (Seen seen : guides) seen(true);
        PlayerData::IsFirstShowBoss(false);
        h.Restart();
        h.Step(2);
        ASSERT_TRUE(surface.ok()) << surface.error();
        engine::Screen::width = kWidth;
        engine::Screen::height = kHeight;
        engine::Renderer::Install(&surface);
        h.Step(2);
    }

    /// Writes the frame under the folder named by TIDEWICK_SCREENS_DIR, when it is set.
    void Keep(const char* name) {
        const char* dir = std::getenv("TIDEWICK_SCREENS_DIR");
        if (!dir) return;
        std::string error;
        EXPECT_TRUE(surface.SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
    }

    /// Distinct colours over a coarse grid: a blank or single-colour frame has one or two.
    int Colours() const {
        std::set<int> seen;
        for (int y = 0; y < kHeight; y += 8) {
            for (int x = 0; x < kWidth; x += 8) {
                const engine::Color c = surface.PixelAt(x, y);
                seen.insert(int(c.r * 31) << 10 | int(c.g * 31) << 5 | int(c.b * 31));
            }
        }
        return static_cast<int>(seen.size());
    }

    /// Pixels of the missing-picture magenta: a skeleton or sprite that lost its art.
    int Placeholders() const {
        int count = 0;
        for (int y = 0; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; x += 2) {
                const engine::Color c = surface.PixelAt(x, y);
                if (c.r > 0.97f && c.g < 0.03f && c.b > 0.97f) ++count;
            }
        }
        return count;
    }

    /// Shares of the widget's screen box that are near white (text) and of `hue` (its body).
    struct Box {
        float white = 0;
        float other = 0;
    };
    Box Look(const char* path) {
        Box box;
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path;
            return box;
        }
        const engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
        int n = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y) {
            for (int x = int(r.x); x < int(r.xMax()); ++x) {
                const engine::Color c = surface.PixelAt(x, y);
                ++n;
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                    box.white += 1;
                } else {
                    box.other += 1;
                }
            }
        }
        if (n > 0) {
            box.white /= float(n);
            box.other /= float(n);
        }
        return box;
    }

    engine::SurfaceRenderer surface{kWidth, kHeight};
};

TEST_F(ScreenRender, MainScreenShowsTheBoatTheButtonsAndTheirLabels) {
    h.Step();
    Keep("main");
    EXPECT_GT(Colours(), 60);
    EXPECT_EQ(Placeholders(), 0);
    // The start button is green with its white caption on it.
    const engine::Rect start =
        engine::RectTransform::Of(engine::UiTest::Find(h.scene(), "btnStart"))->ScreenRect();
    const engine::Color body = surface.PixelAt(int(start.x + 12), int(start.center().y));
    EXPECT_GT(body.g, body.r);
    EXPECT_GT(body.g, body.b);
    const Box caption = Look("btnStart/Text");
    EXPECT_GT(caption.white, 0.05f) << "the caption drew no text";
    EXPECT_GT(caption.other, 0.3f);
    EXPECT_GT(Look("setting/caption").white, 0.05f);
}

TEST_F(ScreenRender, ARoundFromTheDescentToTheCoinDialog) {
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::GoFishing; }, 5));
    h.StepSeconds(1.5f);
    Keep("descent");
    EXPECT_GT(Colours(), 40);
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("fishNum").white, 0.02f);

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 40));
    h.StepUntil([] { return CatchedFishes::Instance()->TotalCount() > 0; }, 20);
    h.Step(10);
    Keep("catch");
    EXPECT_EQ(Placeholders(), 0);

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Sum; }, 60));
    h.StepSeconds(1.4f);
    Keep("tally");
    EXPECT_GT(Colours(), 40);

    PopUIBase* coins = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    ASSERT_TRUE(h.StepUntil([coins] { return coins->IsOpen(); }, 20));
    h.StepSeconds(0.5f);
    Keep("coins");
    EXPECT_GT(Look("rewardCoin/click/Text").white, 0.02f);
}

TEST_F(ScreenRender, SettingsAndMapDialogsDrawTheirRows) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.5f);
    Keep("settings");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Setting/title").white, 0.03f);
    EXPECT_GT(Look("Setting/About/GP/Text").white, 0.03f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/closs"));
    h.StepSeconds(1);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    h.StepSeconds(0.5f);
    Keep("maps");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Map/title").white, 0.03f);
}

TEST_F(ScreenRender, TheBossFightShowsItsPanelOverTheBoss) {
    // The reef shark of the first sea, due on this cast and within a 60 m line.
    SkillData::Instance().SetDeeplevel(9);
    BossManager* bosses = BossManager::Existing();
    ASSERT_NE(bosses, nullptr);
    bosses->ChangeMap(0);
    for (BossManager::BossSpawnInfo& entry : bosses->bossSpawnInfoList) {
        entry.firstAppearNum = entry.id == 1001 ? 1 : 1000;
        entry.appearInterval = entry.id == 1001 ? 1 : 1000;
    }
    mc().StartHook();
    ASSERT_NE(bosses->CurrentBoss(), nullptr);
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::BossFight; }, 60));
    for (int tap = 0; tap < 6; ++tap) {
        ASSERT_TRUE(bosses->bossUI->btnFight->Click());
        h.StepSeconds(0.25f);
    }
    Keep("boss");
    EXPECT_GT(Colours(), 40);
    EXPECT_EQ(Placeholders(), 0);
}

TEST_F(ScreenRender, TheCollectionBookShowsItsFishAndItsBoats) {
    // A few catches, one of them new, and a second boat to sail.
    for (int id : {1, 2, 5, 101, 1001}) PlayerData::UnlockFish(id);
    PlayerData::NewUnlockFishIdList() = {101};
    PlayerData::UnlockMount(2);
    PlayerData::IsFirstGuideMount(false);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "archive"));
    h.StepSeconds(0.5f);
    Keep("book_fish");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Archive/title").white, 0.03f);
    EXPECT_GT(Look("Archive/btnFish/Text").white, 0.03f);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/btnBoat"));
    h.StepSeconds(0.3f);
    Keep("book_boats");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Archive/btnBoat/Text").white, 0.03f);
}

} // namespace
} // namespace screentest
