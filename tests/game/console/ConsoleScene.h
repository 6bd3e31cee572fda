/*
 * Boots the game scene together with the developer console and lets tests tap the console's items
 * by name. The application info is shared by the whole process, so it is changed before the boot,
 * where the console reads its version, and put back afterwards. A tap is followed by a frame, so
 * that the next lookup sees its effect.
 */
#pragma once

#include "game/scene/GameScene.h"
#include "game/tools/console/ConsoleBuilder.h"
#include "game/tools/console/DebugerManager.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/testing/GameHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace consoletest {

/// The real game scene with the developer console, in a build whose version is `version`.
class ConsoleScene : public ::testing::Test {
protected:
    explicit ConsoleScene(std::string version = "1.99.0", int width = 1080, int height = 1920)
        : h(MakeOptions(width, height)), version_(std::move(version)) {}

    void SetUp() override {
        engine::Resources::SetRoot(TIDEWICK_ASSETS_DIR);
        engine::Resources::AddRoot(TIDEWICK_GENERATED_ASSETS_DIR);
        saved_ = engine::Application::info();
        engine::ApplicationInfo info = saved_;
        info.productName = "Tidewick";
        info.identifier = "com.tidewick.fishing";
        info.companyName = "Tidewick Games";
        info.engineVersion = "1.0.0";
        info.version = version_;
        engine::Application::SetInfo(info);
        h.Boot([](engine::Scene& s) {
            game::BuildGameScene(s);
            game::BuildDeveloperConsole(s);
        });
        h.Step(2);
        console = h.scene().FindObjectOfType<game::DebugerManager>();
    }
    void TearDown() override {
        engine::Application::SetInfo(saved_);
        engine::Application::Reset();
    }

    /// Presses the console's item noted under `name` with a tap, then lets a frame pass.
    void TapItem(const std::string& name) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(console, nullptr);
        const auto at = console->devUi()->ItemCenterOnScreen(name);
        ASSERT_TRUE(at.has_value()) << name << " is not on the console";
        h.Tap(*at);
        h.Step();
    }
    bool Shows(const std::string& name) const { return console->devUi()->ItemRect(name).has_value(); }
    // The button toggles, so calling this on an expanded window would collapse it and fail;
    // OpenPage checks first.
    void Expand() {
        TapItem("FPS");
        ASSERT_TRUE(console->_expansion);
    }
    void OpenPage(const char* caption) {
        if (!console->_expansion) Expand();
        TapItem(caption);
    }

    engine::GameHarness h;
    // Owned by the scene. With a version that removes the console, this must not be used.
    game::DebugerManager* console = nullptr;

private:
    // Static because it runs while `h`, the first member, is being built.
    static engine::GameHarness::Options MakeOptions(int width, int height) {
        engine::GameHarness::Options o;
        o.screenWidth = width;
        o.screenHeight = height;
        return o;
    }
    std::string version_;
    engine::ApplicationInfo saved_;
};

} // namespace consoletest
