#include "game/scene/SaveNoticeBuilder.h"

#include "game/scene/UiParts.h"
#include "game/ui/screens/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Scene values of the banner, in one place: over the dialogs and the ad overlays, at the top
// of the screen, white words on a near-black panel (contrast far above 4.5:1).
constexpr int kCanvasOrder = 300;
constexpr engine::Vector2 kSize{1000, 220};
constexpr engine::Vector2 kPosition{0, -300};
constexpr int kFontSize = 46;
const engine::Color kPanel{0.08f, 0.08f, 0.1f, 0.94f};

} // namespace

void BuildSaveNotice(engine::Scene& scene) {
    engine::GameObject* canvasObject = scene.CreateObject("SaveNoticeCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = kCanvasOrder;
    SaveNotice* notice = canvasObject->AddComponent<SaveNotice>();

    engine::RectTransform* rect =
        ui_parts::Rect("saveNotice", &canvasObject->transform(), {0.5f, 1}, kSize, kPosition);
    engine::GameObject* banner = rect->gameObject();
    // Shows over the game without taking its taps.
    engine::Image* panel = banner->AddComponent<engine::Image>();
    panel->color = kPanel;
    panel->raycastTarget = false;
    engine::Text* words =
        ui_parts::Label("Text", &banner->transform(), {0.5f, 0.5f}, {kSize.x - 60, kSize.y}, {0, 0},
                        ui_parts::LabelDef{.fontSize = kFontSize, .wrap = true}, SaveNotice::kNotSaving);
    notice->banner = banner;
    notice->words = words;
}

} // namespace game
