#include "tests/game/console/ConsoleScene.h"

#include "game/core/MainControl.h"
#include "game/data/GuideData.h"
#include "game/economy/MoneyData.h"
#include "game/tools/console/IDebuger.h"

#include "engine/backend/sdl/SurfaceRenderer.h"
#include "engine/backend/sdl_devui/SdlDevUi.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"

#include <cstdlib>
#include <optional>

namespace consoletest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// The console drawn over the real game on a software surface, as the game draws it.
class ConsoleScreens : public ConsoleScene {
protected:
    ConsoleScreens() : ConsoleScene("1.99.0", kWidth, kHeight) {}

    void SetUp() override {
        ConsoleScene::SetUp();
        ASSERT_TRUE(surface.ok()) << surface.error();
        // Texts are measured with the real fonts on every frame; only the kept frames are drawn.
        surface.drawing = false;
        drawnOnTheSurface.emplace(engine::ServiceSet{.renderer = &surface});
        // A second of frames, so the frame rate has been counted.
        h.Step(62);
    }

    /// One frame of the game with the console drawn over it.
    void Frame() {
        surface.drawing = true;
        h.Step();
        surface.drawing = false;
        ui.Draw(surface.drawer().sdl(), {0, 0, kWidth, kHeight});
    }
    void Keep(const char* name) {
        const char* dir = std::getenv("TIDEWICK_SCREENS_DIR");
        if (!dir) return;
        std::string error;
        EXPECT_TRUE(surface.SavePng(std::string(dir) + "/" + name + ".png", error)) << error;
    }

    /// Light pixels of the item: the strokes of its caption.
    int LightPixels(const std::string& item) {
        const auto r = console->devUi()->ItemRect(item);
        if (!r) {
            ADD_FAILURE() << "no " << item;
            return 0;
        }
        int light = 0;
        for (int y = int(r->y); y < int(r->w); ++y) {
            for (int x = int(r->x); x < int(r->z); ++x) {
                const engine::Color c = surface.PixelAt(x, kHeight - 1 - y);
                light += c.r > 0.5f && c.g > 0.5f && c.b > 0.5f ? 1 : 0;
            }
        }
        return light;
    }

    engine::SurfaceRenderer surface{kWidth, kHeight};
    /// The surface in the harness's renderer slot from the end of SetUp on.
    std::optional<engine::Services> drawnOnTheSurface;
    engine::SdlDevUi ui;
};

TEST_F(ConsoleScreens, CollapsedWindowShowsTheFrameRateOverTheGame) {
    Frame();
    Keep("console-collapsed");
    // The title strip is the interface's dark blue, not the game's colours.
    const engine::Color title = surface.PixelAt(20, kHeight - 1 - 8);
    EXPECT_LT(title.r, 0.3f);
    EXPECT_GT(title.b, title.r);
    EXPECT_GT(LightPixels("FPS"), 40) << "the frame rate is written on its button";
}

TEST_F(ConsoleScreens, PagesDrawTheirChineseCaptions) {
    game::MoneyData::Instance()->SetMoney(48250);
    Expand();
    console->_windowRect.x = 4;
    console->_windowRect.y = 40;
    console->SetExpansion(true);
    Frame();
    Frame();
    Keep("console-data");
    for (const char* caption : {"数据", "输出", "调试"}) EXPECT_GT(LightPixels(caption), 40) << caption;
    EXPECT_GT(LightPixels("coins apply"), 40);

    OpenPage("输出");
    console->ClearLogs();
    engine::Log::Info("Round 12 settled: 48250 coins");
    engine::Log::Warning("Host message showVideo for CrossAndroidObject has no receiver");
    engine::Log::Error("Texture Atlas/Fish could not be read");
    Frame();
    TapItem("log 2");
    Frame();
    Frame();
    Keep("console-log");
    EXPECT_GT(LightPixels("detail"), 40);

    OpenPage("系统");
    Frame();
    Frame();
    Keep("console-system");
    EXPECT_GT(LightPixels("系统"), 40);
}

TEST_F(ConsoleScreens, DebugDrawingsShowTheTriggerAreasAndTheHooksReach) {
    game::GuideData::IsGuidedStartGame(true);
    game::GuideData::IsGuidedCatchFish(true);
    for (const game::DebugerStruct& entry : console->DebugerBoolList) {
        for (const auto& c : entry.debugerObject.get()->components())
            if (auto* d = dynamic_cast<game::IDebuger*>(c.get())) d->SetAllowDebug(true);
    }
    game::MainControl::Instance().StartHook();
    ASSERT_TRUE(h.StepUntil(
        [] { return game::MainControl::Instance().gameState() == game::GameState::GoFishing; }, 5));
    h.StepSeconds(1.5f);
    Frame();
    Keep("console-debug");
    // The areas are drawn in their own green, the hook's reach in red.
    int green = 0;
    int red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color c = surface.PixelAt(x, y);
            green += c.g > 0.85f && c.r < 0.5f && c.b < 0.6f ? 1 : 0;
            red += c.r > 0.85f && c.g < 0.45f && c.b < 0.45f ? 1 : 0;
        }
    }
    EXPECT_GT(green, 300);
    EXPECT_GT(red, 25);
}

} // namespace
} // namespace consoletest
