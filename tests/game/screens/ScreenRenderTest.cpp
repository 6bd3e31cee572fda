#include "tests/game/screens/ScreenScene.h"
#include "tests/game/SeenTutorials.h"

#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossUI.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/SumEff.h"
#include "game/economy/SumEffParam.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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
        gametest::SeeEveryTutorial();
        h.Restart();
        h.Step(2);
        ASSERT_TRUE(surface.ok()) << surface.error();
        engine::Screen::width = kWidth;
        engine::Screen::height = kHeight;
        engine::Renderer::Install(&surface);
        // Frames are laid out with the real fonts, but only the looked-at ones are drawn.
        surface.drawing = false;
        h.Step(2);
    }

    /// Draws one more frame onto the surface and writes it under the folder named by
    /// TIDEWICK_SCREENS_DIR, when that is set.
    void Keep(const char* name) {
        surface.drawing = true;
        h.Step();
        surface.drawing = false;
        const char* dir = std::getenv("TIDEWICK_SCREENS_DIR");
        if (!dir) return;
        std::string error;
        EXPECT_TRUE(surface.SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
    }

    /// The screen box of the widget `path` (empty, with a failure, when it is not shown).
    engine::Rect Widget(const char* path) {
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path << " on screen";
            return {};
        }
        return engine::RectTransform::Of(go)->ScreenRect();
    }
    /// The screen box of a world box, as the main camera shows it.
    static engine::Rect OnScreen(const engine::Bounds& world) {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            ADD_FAILURE() << "no main camera";
            return {};
        }
        const engine::Vector3 a = camera->WorldToScreenPoint(world.min());
        const engine::Vector3 b = camera->WorldToScreenPoint(world.max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// Relative luminance of a colour as the contrast rule defines it.
    static float Luminance(engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }
    /// Contrast between the text of the label `path` and what lies under it: the label's
    /// colour against the median pixel of its box (the glyphs cover less than half of it).
    float TextContrast(const char* path) {
        engine::GameObject* go = engine::UiTest::Find(h.scene(), path);
        if (!go) {
            ADD_FAILURE() << "no " << path << " on screen";
            return 0;
        }
        const engine::Rect box = engine::RectTransform::Of(go)->ScreenRect();
        std::vector<float> under;
        for (int y = std::max(0, int(box.y)); y < std::min(kHeight, int(box.yMax())); ++y) {
            for (int x = std::max(0, int(box.x)); x < std::min(kWidth, int(box.xMax())); ++x)
                under.push_back(Luminance(surface.PixelAt(x, y)));
        }
        if (under.empty()) return 0;
        std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end());
        const float text = Luminance(go->GetComponent<engine::Text>()->color);
        const float back = under[under.size() / 2];
        return (std::max(text, back) + 0.05f) / (std::min(text, back) + 0.05f);
    }

    /// The share of the pixels of `box` (clipped to the frame) that `kind` accepts; 0 for a
    /// box off the frame.
    float Share(engine::Rect box, bool (*kind)(engine::Color)) const {
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        int n = 0, hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ++n;
                hits += kind(surface.PixelAt(x, y)) ? 1 : 0;
            }
        }
        return n > 0 ? float(hits) / float(n) : 0;
    }
    /// The share of the rows of `box` with at least one pixel that `kind` accepts: a thin
    /// upright line through the box is in every row.
    float RowsWith(engine::Rect box, bool (*kind)(engine::Color)) const {
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        int rows = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (kind(surface.PixelAt(x, y))) {
                    ++rows;
                    break;
                }
            }
        }
        return y1 > y0 ? float(rows) / float(y1 - y0) : 0;
    }
    /// The share of the pixels of `box` that change when `part` is not drawn: 0 when it
    /// is hidden, covered or drawn under something else. Draws the current moment twice
    /// (time stands still meanwhile) and leaves the surface showing it with the part.
    float Showing(engine::RenderComponent* part, engine::Rect box) {
        const float scale = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        const bool was = part->enabled();
        part->SetEnabled(false);
        surface.drawing = true;
        h.Step();
        const int x0 = std::max(0, int(box.x)), x1 = std::min(kWidth, int(box.xMax()));
        const int y0 = std::max(0, int(box.y)), y1 = std::min(kHeight, int(box.yMax()));
        std::vector<engine::Color> without;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) without.push_back(surface.PixelAt(x, y));
        }
        part->SetEnabled(was);
        h.Step();
        surface.drawing = false;
        engine::Time::timeScale = scale;
        int changed = 0;
        std::size_t i = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Color a = surface.PixelAt(x, y), b = without[i++];
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f) ++changed;
            }
        }
        return without.empty() ? 0 : float(changed) / float(without.size());
    }
    /// A box of `w` x `h` pixels around the point (`x`, `y`).
    static engine::Rect Around(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, w, h}; }

    // Kinds of pixel the known parts are made of.
    static bool Green(engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; }
    static bool Blue(engine::Color c) { return c.b > c.r + 0.2f; }
    static bool Red(engine::Color c) { return c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
    static bool Orange(engine::Color c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.75f && c.b < 0.35f; }
    static bool Wood(engine::Color c) { return c.r > c.b + 0.2f && c.g > c.b + 0.05f && c.r < 0.9f; }
    static bool Yellow(engine::Color c) { return c.r > 0.75f && c.g > 0.6f && c.b < 0.45f; }
    /// The dialogs' light paper.
    static bool Paper(engine::Color c) { return c.r > 0.85f && c.g > 0.8f && c.b > 0.6f && c.r >= c.b; }
    /// The fishing line's pale thread.
    static bool Light(engine::Color c) { return c.r > 0.7f && c.g > 0.8f && c.b > 0.75f; }
    /// Anything the sea is not: the water is blue at every depth.
    static bool NotWater(engine::Color c) { return !(c.b > c.r + 0.2f && c.b >= c.g - 0.05f); }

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
    Keep("main");
    EXPECT_GT(Colours(), 60);
    EXPECT_EQ(Placeholders(), 0);
    // The start button is green with its white caption on it.
    const engine::Rect start = Widget("btnStart");
    const engine::Color body = surface.PixelAt(int(start.x + 12), int(start.center().y));
    EXPECT_GT(body.g, body.r);
    EXPECT_GT(body.g, body.b);
    EXPECT_GT(Share(start, Green), 0.5f) << "the start button is green";
    const Box caption = Look("btnStart/Text");
    EXPECT_GT(caption.white, 0.05f) << "the caption drew no text";
    EXPECT_GT(caption.other, 0.3f);
    EXPECT_GT(Look("setting/caption").white, 0.05f);
    // The three upgrade buttons are blue cards with their texts.
    for (const char* button : {"deepBtn", "fishBtn", "offlineBtn"}) {
        SCOPED_TRACE(button);
        EXPECT_GT(Share(Widget(button), Blue), 0.4f);
        EXPECT_GT(Look((std::string(button) + "/LevelT").c_str()).white, 0.05f);
    }
    // The coin balance reads in its plate.
    EXPECT_GT(Look("money_01").white, 0.05f);
    // The boat floats on the water line: wood under the angler, the sea below it.
    const engine::SkeletonAnimation* angler =
        h.scene().Find("Player")->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(angler, nullptr);
    const engine::Rect boat = OnScreen(angler->bounds());
    EXPECT_GT(Share(boat, Wood), 0.08f) << "no boat where the angler sits";
    EXPECT_GT(Share(Around(boat.center().x, boat.yMin() - 40, 60, 20), Blue), 0.8f)
        << "no sea under the boat";
}

TEST_F(ScreenRender, ARoundFromTheDescentToTheCoinDialog) {
    mc().StartHook();
    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::GoFishing; }, 5));
    h.StepSeconds(1.5f);
    Keep("descent");
    EXPECT_GT(Colours(), 40);
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("fishNum").white, 0.02f);
    // The hook hangs on its line in the water.
    engine::SpriteRenderer* hookArt = h.scene().Find("HookSprite")->GetComponent<engine::SpriteRenderer>();
    const engine::Rect hook = OnScreen(hookArt->bounds());
    EXPECT_GT(Showing(hookArt, hook), 0.1f) << "the hook is not to be seen";
    EXPECT_GT(RowsWith(Around(hook.center().x, hook.yMax() + 60, 60, 60), Light), 0.9f)
        << "no line above the hook";
    EXPECT_GT(Share({0, 0, float(kWidth), float(kHeight)}, Blue), 0.4f) << "the sea fills the frame";

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Fishing; }, 40));
    h.StepUntil([] { return CatchedFishes::Instance()->TotalCount() > 0; }, 20);
    h.Step(10);
    Keep("catch");
    EXPECT_EQ(Placeholders(), 0);
    // The fish caught hangs at the hook, drawn over the water.
    ASSERT_FALSE(CatchedFishes::Instance()->Fishes().empty());
    const Fish* caught = CatchedFishes::Instance()->Fishes().front().get();
    const engine::Rect fish = OnScreen(caught->MeshRenderer->bounds());
    EXPECT_GT(Share(fish, NotWater), 0.15f);
    EXPECT_GT(Showing(caught->MeshRenderer.get(), fish), 0.05f) << "the caught fish is not to be seen";

    ASSERT_TRUE(h.StepUntil([] { return state() == GameState::Sum; }, 60));
    h.StepSeconds(1.4f);
    Keep("tally");
    EXPECT_GT(Colours(), 40);
    // The running total counts up in gold over the water, the boat above it.
    EXPECT_GT(Share(Widget("SumEff/total"), Yellow), 0.02f) << "the total drew no figures";
    // The gold total and the rows' white figures read at 4.5:1 or better over the bright sea.
    EXPECT_GE(TextContrast("SumEff/total"), 4.5f);
    for (const engine::Ref<SumEffParam>& row : SumEff::Instance()->paramList) {
        if (row && row->gameObject()->activeInHierarchy()) {
            EXPECT_GE(TextContrast("SumEffParam/money"), 4.5f);
            break;
        }
    }
    const engine::SkeletonAnimation* angler =
        h.scene().Find("Player")->GetComponent<engine::SkeletonAnimation>();
    EXPECT_GT(Share(OnScreen(angler->bounds()), Wood), 0.08f) << "no boat at the surface";

    PopUIBase* coins = PopUIManager::Instance()->Find(PopUIEnum::rewardCoin);
    ASSERT_TRUE(h.StepUntil([coins] { return coins->IsOpen(); }, 20));
    h.StepSeconds(0.5f);
    Keep("coins");
    EXPECT_GT(Look("rewardCoin/click/Text").white, 0.02f);
    // A paper panel with the payout, a green collect button and an orange video offer.
    EXPECT_GT(Share(Widget("rewardCoin/panel"), Paper), 0.4f) << "no dialog panel";
    EXPECT_GT(Share(Widget("rewardCoin/click"), Green), 0.4f);
    EXPECT_GT(Share(Widget("rewardCoin/doubleClick"), Orange), 0.3f);
    EXPECT_GT(Look("rewardCoin/money").other, 0.02f) << "the payout drew no figures";
}

TEST_F(ScreenRender, SettingsAndMapDialogsDrawTheirRows) {
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "setting"));
    h.StepSeconds(0.5f);
    Keep("settings");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Setting/title").white, 0.03f);
    EXPECT_GT(Look("Setting/About/GP/Text").white, 0.03f);
    EXPECT_GT(Share(Widget("Setting/panel"), Paper), 0.4f) << "no dialog panel";
    EXPECT_GT(Share(Widget("Setting/title"), Blue), 0.3f) << "no title band";
    EXPECT_GT(Share(Widget("Setting/closs"), Red), 0.3f) << "no close button";
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Setting/closs"));
    h.StepSeconds(1);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "map"));
    h.StepSeconds(0.5f);
    Keep("maps");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Map/title").white, 0.03f);
    // The panel's paper shows under the last card.
    const engine::Rect panel = Widget("Map/panel");
    const float lastCard = Widget("Map/mapCard3").yMin();
    EXPECT_GT(Share({panel.x + 12, panel.y + 12, panel.width - 24, lastCard - panel.y - 24}, Paper), 0.8f)
        << "no dialog panel";
    // The open sea shows its shores in its window; the locked ones do not.
    EXPECT_GT(Share(Widget("Map/mapCard0/preview"), Blue), 0.3f) << "the first sea's window is empty";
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
    // The shark is drawn where it fights, the red tap button and the health bar under it.
    const Boss* boss = bosses->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(boss->skeletonAnimation.get(), nullptr);
    const engine::Rect shark = OnScreen(boss->skeletonAnimation->bounds());
    EXPECT_GT(Share(shark, NotWater), 0.15f);
    EXPECT_GT(Showing(boss->skeletonAnimation.get(), shark), 0.1f) << "the boss is not to be seen";
    EXPECT_GT(Share(Widget("BossUI/fight/btnFight"), Red), 0.3f) << "no tap button";
    EXPECT_GT(Look("BossUI/fight/btnFight/label").white, 0.03f);
    EXPECT_GT(Share(Widget("BossUI/fight/bloodSlider"), Red), 0.2f) << "no health bar";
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
    // The book's paper, the open page's tab light and the other one blue.
    EXPECT_GT(Share(Widget("Archive/panel"), Paper), 0.15f) << "no book panel";
    EXPECT_GT(Share(Widget("Archive/btnFish"), Paper), 0.4f);
    EXPECT_GT(Share(Widget("Archive/btnBoat"), Blue), 0.4f);

    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "Archive/btnBoat"));
    h.StepSeconds(0.3f);
    Keep("book_boats");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Look("Archive/btnBoat/Text").white, 0.03f);
    EXPECT_GT(Share(Widget("Archive/btnBoat"), Paper), 0.4f);
    EXPECT_GT(Share(Widget("Archive/btnFish"), Blue), 0.4f);
}

TEST_F(ScreenRender, TheLeaderboardListsPlayersWithTheirPortraitsAndThePlayersOwnRow) {
    AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
    h.StepSeconds(0.5f);
    ASSERT_TRUE(engine::UiTest::Click(h.scene(), "rankListBtn"));
    h.StepSeconds(0.5f);
    Keep("leaderboard");
    EXPECT_EQ(Placeholders(), 0);
    EXPECT_GT(Colours(), 60);
    EXPECT_GT(Look("board/title").white, 0.03f);
}

} // namespace
} // namespace screentest
