#include "game/scene/GamingBuilder.h"

#include "game/core/Gaming.h"
#include "game/scene/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {
using namespace ui_parts;

// Scene values. The camera keeps the hook near the top of the view, where it hung from the
// rod, so the water the hook climbs into is the top band of the screen: the display sits at
// the bottom, over water the hook has already passed, and never covers the hook, its catch
// or the water above them. One mark per gold fish that starts the frenzy ("crazyinfo").
constexpr int kCanvasOrder = 10; // over the world, under the boss display
constexpr int kGoldMarks = 3;
constexpr float kMarkSpacing = 110;
constexpr engine::Vector2 kBottom{0.5f, 0};
constexpr float kCounterY = 230; // from the bottom edge to the counter's centre
constexpr float kMarksY = 110;
const engine::Color kFrenzyGold{1, 0.84f, 0.25f, 1};
const engine::Color kOutline{0.05f, 0.1f, 0.22f, 1};
} // namespace

void BuildGaming(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Gaming");
    engine::RectTransform::Of(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kCanvasOrder;
    root->SetActive(false);
    Gaming* gaming = root->AddComponent<Gaming>();
    engine::Transform* tr = &root->transform();

    engine::Image* counterPlate =
        Picture("fishCounter", tr, kBottom, {380, 120}, {0, kCounterY}, Sprite("UI", "panel_dark"));
    counterPlate->type = engine::Image::Type::Sliced;
    engine::Transform* counter = &counterPlate->gameObject()->transform();
    Picture("fishIcon", counter, {0, 0.5f}, {84, 84}, {64, 0}, Sprite("Icons", "fish"));
    gaming->fishNum = Label("fishNum", counter, {0.5f, 0.5f}, {230, 96}, {44, 0},
                            LabelDef{.fontSize = 60, .outline = kOutline}, "0/0");
    // During the frenzy the counter glows and says so where the hidden count was.
    engine::GameObject* frenzy = Rect("crazyEffect", tr, kBottom, {380, 120}, {0, kCounterY})->gameObject();
    Picture("glow", &frenzy->transform(), {0.5f, 0.5f}, {640, 260}, {}, Sprite("Effects", "frenzy_glow"));
    engine::Text* frenzyWords =
        Label("frenzyText", &frenzy->transform(), {0.5f, 0.5f}, {260, 96}, {44, 0}, 52, "FRENZY!");
    frenzyWords->color = kFrenzyGold;
    frenzyWords->outline.enabled = true;
    frenzyWords->outline.color = kOutline;
    frenzy->SetActive(false);
    gaming->crazyEffect = frenzy;

    engine::GameObject* marks = Rect("goldParent", tr, kBottom, {400, 100}, {0, kMarksY})->gameObject();
    gaming->goldParent = marks;
    float x = -kMarkSpacing * (kGoldMarks - 1) / 2;
    for (int i = 0; i < kGoldMarks; ++i) {
        const std::string slot = "goldSlot" + std::to_string(i);
        Picture(slot, &marks->transform(), {0.5f, 0.5f}, {90, 90}, {x, 0}, Sprite("Icons", "goldmark_off"));
        engine::Image* on = Picture("goldNum" + std::to_string(i), &marks->transform(), {0.5f, 0.5f},
                                    {90, 90}, {x, 0}, Sprite("Icons", "goldmark_on"));
        on->gameObject()->SetActive(false);
        gaming->goldNums.push_back(on->gameObject());
        x += kMarkSpacing;
    }
    root->SetActive(true);
}

} // namespace game
