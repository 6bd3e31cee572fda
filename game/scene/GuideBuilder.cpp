#include "game/scene/GuideBuilder.h"

#include "game/scene/UiParts.h"
#include "game/ui/screens/GuideHint.h"
#include "game/ui/screens/GuideManager.h"
#include "game/ui/screens/GuideSwipToCollect.h"
#include "game/ui/screens/GuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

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
const Color kShade{0, 0, 0, 0.55f};
const Color kHand{1, 0.86f, 0.35f, 1};
const Color kTarget{1, 1, 1, 0.18f};
constexpr Vector2 kHandSize{120, 120};
constexpr Vector2 kBubbleSize{620, 110};
constexpr int kHintFontSize = 44;

struct PointingHint {
    std::string_view name;
    Vector2 anchor; // where on the screen the hand points
    Vector2 offset; // from that anchor, in canvas units
    std::string_view words;
    Vector2 hand{0, 80};     // from the hint's centre
    Vector2 bubble{0, -60};  // from the hint's centre
};

// Where each pointing hint sits: on the start button (its words above the upgrade panel,
// which leaves no room between the two), over the three upgrades at the bottom,
// the payout and species dialogs' buttons, the bottle's open button, the cash prize, the
// cash balance at the top and the wallet's first page.
constexpr PointingHint kPointingHints[] = {
    {"startGame", {0.5f, 0}, {0, 150}, "Tap to cast!", {220, -30}, {0, 520}},
    {"upgradeLength", {0.18f, 0}, {0, 520}, "Longer line, deeper fish"},
    {"upgradeStrength", {0.5f, 0}, {0, 520}, "Carry more fish"},
    {"upgradeEarning", {0.82f, 0}, {0, 520}, "Earn while away"},
    {"clearFish", {0.5f, 0.5f}, {0, -420}, "Collect your catch"},
    {"unlockFish", {0.5f, 0.5f}, {0, -420}, "A new species!"},
    {"clickOpen", {0.5f, 0.5f}, {0, -300}, "Open the bottle"},
    {"collectCash", {0.5f, 0.5f}, {0, -420}, "Collect the cash"},
    {"clickCash", {0.8f, 1}, {0, -260}, "Your cash balance"},
    {"clickPaypal", {0.5f, 0.5f}, {0, -200}, "Cash out here"},
};

GameObject* BuildPointingHint(Transform* canvas, const PointingHint& hint) {
    GameObject* root = Rect(hint.name, canvas, hint.anchor, {700, 300}, hint.offset)->gameObject();
    Picture("hand", &root->transform(), {0.5f, 0.5f}, kHandSize, hint.hand, ui_parts::Sprite("Icons", "hand"),
            kHand);
    Picture("bubble", &root->transform(), {0.5f, 0.5f}, kBubbleSize, hint.bubble, nullptr, kShade);
    Label("Text", &root->transform(), {0.5f, 0.5f}, kBubbleSize, hint.bubble, kHintFontSize, hint.words);
    root->AddComponent<GuideHint>();
    root->SetActive(false);
    return root;
}

// A full-screen shade that swallows taps, with the one target that lets the cast go on.
GameObject* BuildPausedCastHint(Transform* canvas, std::string_view name, Vector2 targetPosition,
                                Vector2 targetSize, std::string_view words) {
    engine::RectTransform* shade = Rect(name, canvas, {0.5f, 0.5f}, {0, 0});
    shade->Stretch();
    GameObject* root = shade->gameObject();
    engine::Image* blocker = root->AddComponent<engine::Image>();
    blocker->color = kShade;
    blocker->raycastTarget = true;
    engine::RectTransform* target =
        Rect("target", &root->transform(), {0.5f, 0.5f}, targetSize, targetPosition);
    engine::Image* targetImage = target->gameObject()->AddComponent<engine::Image>();
    targetImage->color = kTarget;
    // The press goes to the shade, which decides whether it hit the target.
    targetImage->raycastTarget = false;
    Picture("hand", target->transform(), {0.5f, 0.5f}, kHandSize, {80, -80}, ui_parts::Sprite("Icons", "hand"),
            kHand);
    Label("Text", &root->transform(), {0.5f, 0.5f}, kBubbleSize, {targetPosition.x, targetPosition.y + 320},
          kHintFontSize, words);
    GuideSwipToCollect* guide = root->AddComponent<GuideSwipToCollect>();
    guide->rtf = target;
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
    // The hook waits in the middle of the screen; the swipe starts from it.
    guide->swipeToCollect =
        BuildPausedCastHint(canvas, "swipeToCollect", {0, 0}, {360, 360}, "Swipe to collect fish");
    guide->showBottlle =
        BuildPausedCastHint(canvas, "showBottlle", {0, 200}, {360, 360}, "Catch the bottle!");
}

} // namespace game
