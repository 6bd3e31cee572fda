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

// Scene values: one mark per gold fish that starts the frenzy ("crazyinfo").
constexpr int kCanvasOrder = 10; // over the world, under the boss display
constexpr int kGoldMarks = 3;
constexpr float kMarkSpacing = 110;
} // namespace

void BuildGaming(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("Gaming");
    engine::RectTransform::Of(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kCanvasOrder;
    root->SetActive(false);
    Gaming* gaming = root->AddComponent<Gaming>();
    engine::Transform* tr = &root->transform();

    engine::Transform* counter =
        &Picture("fishCounter", tr, {0.5f, 1}, {360, 110}, {0, -260}, Sprite("UI", "panel_dark"))
             ->gameObject()
             ->transform();
    Picture("fishIcon", counter, {0, 0.5f}, {80, 80}, {60, 0}, Sprite("Icons", "fish"));
    gaming->fishNum = Label("fishNum", counter, {0.5f, 0.5f}, {220, 90}, {40, 0}, 56, "0/0");

    engine::GameObject* marks = Rect("goldParent", tr, {0.5f, 1}, {400, 100}, {0, -380})->gameObject();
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

    engine::Image* frenzy =
        Picture("crazyEffect", tr, {0.5f, 1}, {700, 220}, {0, -300}, Sprite("Effects", "frenzy_glow"));
    frenzy->gameObject()->SetActive(false);
    gaming->crazyEffect = frenzy->gameObject();
    root->SetActive(true);
}

} // namespace game
