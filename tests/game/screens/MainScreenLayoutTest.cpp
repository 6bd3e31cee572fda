/*
 * Measures the main screen at four screen sizes: the buttons must be tall enough to tap, clear of
 * each other and inside the screen, and the text shown must not be too small. Set-up first
 * switches on the optional elements and then changes the screen size, so both tests see the screen
 * with those elements on it. Button heights are judged in the canvas's reference units, while
 * edges and overlaps are compared in screen pixels.
 */
#include "tests/game/screens/ScreenScene.h"

#include "game/ui/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

#include <cstring>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

struct Aspect {
    const char* name;
    int width;
    int height;
};

// The buttons of the main screen a player taps; the exchange offers that lie exactly over
// the upgrade buttons are not separate targets.
const char* const kButtons[] = {"setting",  "map", "archive", "crash",   "rankListBtn", "btnMount",
                                "btnPhone", "box", "deepBtn", "fishBtn", "offlineBtn",  "offlineCollect",
                                "btnStart"};

class MainScreenLayout : public ScreenScene, public ::testing::WithParamInterface<Aspect> {
protected:
    void SetUp() override {
        ScreenScene::SetUp();
        // Every element shows: the cash features, the phone offer and the reward box.
        AnalysisController::AfStatus(AnalysisController::AFStatus::NonOrganic);
        for (const char* path : {"MainScreen/btnPhone", "BoxManager/box"}) {
            // The path is split at its slash: the scene finds "MainScreen", and that object's
            // transform then finds "btnPhone" below it.
            engine::GameObject* holder =
                h.scene().Find(std::string(path).substr(0, std::string(path).find('/')));
            ASSERT_NE(holder, nullptr) << path;
            engine::Transform* tr = holder->transform().Find(std::strchr(path, '/') + 1);
            ASSERT_NE(tr, nullptr) << path;
            tr->gameObject()->SetActive(true);
        }
        // The scene is already running when the size changes, so frames must pass before a test
        // reads a rectangle.
        engine::Screen::width = GetParam().width;
        engine::Screen::height = GetParam().height;
        h.Step(2);
    }

    /// Screen pixels per reference unit of the main screen.
    float Scale() { return h.scene().Find("MainScreen")->GetComponent<engine::Canvas>()->scaleFactor(); }
};

TEST_P(MainScreenLayout, ButtonsAreLargeApartAndOnScreen) {
    const float scale = Scale();
    const engine::Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const char* name : kButtons) {
        engine::GameObject* go = engine::UiTest::Find(h.scene(), name);
        ASSERT_NE(go, nullptr) << name << " is not shown";
        const engine::Rect r = engine::RectTransform::Of(go)->ScreenRect();
        // The rectangle is in pixels, so dividing by the scale gives one limit for every screen:
        // at a scale of 2, a button 260 pixels high counts as 130 and just passes.
        EXPECT_GE(r.height / scale, 130) << name << " is too small to tap";
        EXPECT_GE(r.x, screen.x) << name;
        EXPECT_GE(r.y, screen.y) << name;
        EXPECT_LE(r.xMax(), screen.xMax()) << name;
        EXPECT_LE(r.yMax(), screen.yMax()) << name;
        rects.emplace_back(name, r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a button with itself; 13 buttons
        // make 78 pairs.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(rects[i].second.Overlaps(rects[j].second))
                << rects[i].first << " overlaps " << rects[j].first;
        }
    }
}

TEST_P(MainScreenLayout, TextIsLegible) {
    std::vector<engine::Text*> texts;
    h.scene().FindObjectsOfType(texts);
    for (engine::Text* text : texts) {
        if (!text->gameObject()->activeInHierarchy() || text->text.empty()) continue;
        // The font size is compared as set, without the canvas scale, so the limit is the same at
        // each screen size.
        EXPECT_GE(text->fontSize, 36) << text->gameObject()->name() << " \"" << text->text << "\"";
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, hence "Ratio9x19_5" for
// 9:19.5.
INSTANTIATE_TEST_SUITE_P(Phones, MainScreenLayout,
                         ::testing::Values(Aspect{"Reference", 1080, 1920}, Aspect{"Ratio9x16", 720, 1280},
                                           Aspect{"Ratio9x19_5", 1080, 2340}, Aspect{"Ratio3x4", 1440, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screentest
