#include "game/scene/GuideBuilder.h"

#include "game/core/GuideManager.h"
#include "game/scene/UiParts.h"
#include "game/ui/screens/GuideHint.h"
#include "game/ui/screens/GuideSwipToCollect.h"
#include "game/ui/screens/GuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ui_parts::Label;
using ui_parts::Picture;
using ui_parts::Rect;

// Scene values of the hints, in one place.
constexpr int kGuideCanvasOrder = 150; // over the dialogs (100), under the ad overlays
const Color kShade{0, 0, 0, 0.3f};     // a paused cast: the water stays readable under it
const Color kOutline{0.02f, 0.08f, 0.2f, 0.95f};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kHandSize{130, 130};
constexpr Vector2 kBubbleSize{640, 112};
constexpr Vector2 kHookTarget{420, 420}; // the press that ends a paused hint, around the hook
constexpr Vector2 kBottleMark{120, 120};
constexpr int kHintFontSize = 44;

struct PointingHint {
    std::string_view name;
    std::string_view target; // what the hand points at
    std::string_view words;
    std::vector<std::string> alsoDone; // other presses that do what the hint asks
};

// What each pointing hint points at: the start button, the three upgrades (or the exchange
// offers over them), the buttons of the payout, species, bottle and cash-prize dialogs, the
// cash wallet's button and the wallet's first gift card.
const PointingHint kPointingHints[] = {
    {"startGame", "MainScreen/StartPanel/btnStart", "Tap to cast!", {}},
    {"upgradeLength",
     "MainScreen/SkillPanel/deepBtn",
     "Longer line, deeper fish",
     {"MainScreen/SkillPanel/click01"}},
    {"upgradeStrength",
     "MainScreen/SkillPanel/fishBtn",
     "Carry more fish",
     {"MainScreen/SkillPanel/click02"}},
    {"upgradeEarning",
     "MainScreen/SkillPanel/offlineBtn",
     "Earn while away",
     {"MainScreen/SkillPanel/click03"}},
    {"clearFish", "Dialogs/rewardCoin/click", "Collect your catch", {"Dialogs/rewardCoin/doubleClick"}},
    {"unlockFish", "Dialogs/NewFish/doubleClick", "A new species!", {"Dialogs/NewFish/click"}},
    {"clickOpen", "Dialogs/Bottle/click", "Open the bottle", {}},
    {"collectCash", "Dialogs/rewardCash/click", "Collect the cash", {"Dialogs/rewardCash/closs"}},
    {"clickCash", "MainScreen/TopBar/crash", "Your cash balance", {}},
    {"clickPaypal",
     "Dialogs/RedeemUI/card0",
     "Cash out here",
     {"Dialogs/RedeemUI/card1", "Dialogs/RedeemUI/card2", "Dialogs/RedeemUI/card3"}},
};

/// The words of a hint on a dark plate, white with an outline.
GameObject* Words(Transform* parent, std::string_view words) {
    engine::Image* plate =
        Picture("bubble", parent, kCentre, kBubbleSize, {}, ui_parts::Sprite("UI", "panel_dark"),
                ui_parts::Sprite("UI", "panel_dark") ? Color::white() : Color{0.06f, 0.1f, 0.22f, 0.9f});
    plate->type = engine::Image::Type::Sliced;
    Label("Text", &plate->gameObject()->transform(), kCentre, {kBubbleSize.x - 40, kBubbleSize.y}, {},
          ui_parts::LabelDef{.fontSize = kHintFontSize, .bestFitMin = 36, .outline = kOutline}, words);
    return plate->gameObject();
}

GameObject* Hand(Transform* parent) {
    return Picture("hand", parent, kCentre, kHandSize, {}, ui_parts::Sprite("Icons", "hand"))->gameObject();
}

GameObject* BuildPointingHint(Transform* canvas, const PointingHint& hint) {
    engine::RectTransform* rect = Rect(hint.name, canvas, kCentre, {0, 0});
    rect->Stretch();
    GameObject* root = rect->gameObject();
    auto* pointing = root->AddComponent<GuideHint>();
    pointing->target = std::string(hint.target);
    pointing->alsoDone = hint.alsoDone;
    pointing->bubble = Words(&root->transform(), hint.words);
    pointing->hand = Hand(&root->transform());
    root->SetActive(false);
    return root;
}

// A light shade that swallows taps, with the hook as the one target that lets the cast go on.
GameObject* BuildPausedCastHint(Transform* canvas, std::string_view name, std::string_view words,
                                bool marksTheBottle) {
    engine::RectTransform* shade = Rect(name, canvas, kCentre, {0, 0});
    shade->Stretch();
    GameObject* root = shade->gameObject();
    engine::Image* blocker = root->AddComponent<engine::Image>();
    blocker->color = kShade;
    blocker->raycastTarget = true;
    GuideSwipToCollect* guide = root->AddComponent<GuideSwipToCollect>();
    engine::Image* ring = Picture(
        "target", &root->transform(), kCentre, kHookTarget, {}, ui_parts::Sprite("UI", "highlight_ring"),
        ui_parts::Sprite("UI", "highlight_ring") ? Color::white() : Color{1, 1, 1, 0.18f});
    // The press goes to the shade, which decides whether it hit the target.
    ring->raycastTarget = false;
    guide->rtf = engine::RectTransform::Of(ring->gameObject());
    if (marksTheBottle) {
        GameObject* mark = Rect("pointer", &root->transform(), kCentre, kBottleMark)->gameObject();
        Picture("bottle", &mark->transform(), kCentre, kBottleMark, {}, ui_parts::Sprite("Icons", "bottle"));
        guide->pointerArrow = Picture("arrow", &mark->transform(), kCentre, {84, 84}, {0, 0},
                                      ui_parts::Sprite("Icons", "arrow_up"))
                                  ->gameObject();
        // The arrow sits beside the bottle, towards the top where the bottle waits.
        engine::RectTransform::Of(guide->pointerArrow.get())->Place(kCentre, {84, 84}, {110, 0});
        guide->pointer = mark;
    }
    guide->bubble = Words(&root->transform(), words);
    guide->hand = Hand(&root->transform());
    root->SetActive(false);
    return root;
}

} // namespace

void BuildGuide(engine::Scene& scene) {
    GameObject* canvasObject = scene.CreateObject("GuideCanvas");
    canvasObject->AddComponent<engine::Canvas>()->sortingOrder = kGuideCanvasOrder;
    Transform* canvas = &canvasObject->transform();

    GuideManager* guide = scene.CreateObject("GuideManager")->AddComponent<GuideManager>();
    GameObject* hints[std::size(kPointingHints)] = {};
    for (std::size_t i = 0; i < std::size(kPointingHints); ++i)
        hints[i] = BuildPointingHint(canvas, kPointingHints[i]);
    guide->startGame = hints[0];
    guide->upgradeLength = hints[1];
    guide->upgradeStrength = hints[2];
    guide->upgradeEarning = hints[3];
    guide->clearFish = hints[4];
    guide->unlockFish = hints[5];
    guide->clickOpen = hints[6];
    guide->collectCash = hints[7];
    guide->clickCash = hints[8];
    guide->clickPaypal = hints[9];
    guide->swipeToCollect = BuildPausedCastHint(canvas, "swipeToCollect", "Swipe to collect fish", false);
    guide->showBottlle = BuildPausedCastHint(canvas, "showBottlle", "Catch the bottle! Swipe to start", true);
}

} // namespace game
