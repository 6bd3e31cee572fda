/*
 * Boots the game scene, puts a desktop host beside it, and measures the shorter side of the
 * buttons found, converted from screen pixels to layout units, against the smallest allowed touch
 * size.
 */
#include "tests/game/screens/ScreenScene.h"

#include "game/bridge/DesktopHost.h"
#include "game/scene/CloseButton.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace screentest {
namespace {

using namespace game;

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    // Walks from the object up to the root, putting each parent's name in front, so a failure
    // names one button among several alike.
    for (const engine::Transform* t = go->transform().parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

/// Smallest side of the button's hit area in units of the 1080-wide layout.
float SmallestSide(const engine::Button& button, float unitsPerPixel) {
    const engine::Rect r = engine::RectTransform::Of(button.gameObject())->ScreenRect();
    return std::min(r.width, r.height) * unitsPerPixel;
}

class TouchTarget : public ScreenScene {};

TEST_F(TouchTarget, EveryButtonOfTheGameAndTheDesktopHostIsAtLeast48Dp) {
    // The host's overlays are built when first needed: the phone panel builds them all.
    DesktopHost desktop{DesktopHost::Settings{}};
    engine::Services desktopHost({.host = &desktop});
    desktop.Call("GetKilnPostInt", {40});
    h.Step(2);
    std::vector<engine::Button*> buttons;
    h.scene().FindObjectsOfType(buttons, true);
    // Without this floor, a search that found nothing would pass the loop below unchecked.
    ASSERT_GT(buttons.size(), 40u);
    // On a 540-pixel-wide screen this gives 2, so a 70-pixel side counts as 140 units.
    const float unitsPerPixel = 1080.0f / float(h.options().screenWidth);
    for (const engine::Button* button : buttons) {
        EXPECT_GE(SmallestSide(*button, unitsPerPixel), ui_parts::kMinTouch - 0.5f)
            << PathOf(button->gameObject()) << " is too small to tap";
    }
}

} // namespace
} // namespace screentest
