/*
 * Builds the reward popups and the gift button that floats over the main screen. The coin payout
 * and the new-fish card are laid out piece by piece on a DialogRoot, fill the fields of their
 * component and end with Bind. The treasure box and the golden hook share the VideoOffer layout,
 * and a lambda adds the one part that differs. The gift button is no dialog: it gets a canvas and
 * a manager of its own.
 */
#include "game/scene/RewardDialogsBuilder.h"

#include "game/economy/BoxManager.h"
#include "game/scene/DialogKit.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/BoxCoin.h"
#include "game/ui/dialogs/GoldHook.h"
#include "game/ui/dialogs/NewFish.h"
#include "game/ui/dialogs/rewardCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

using namespace dialog_kit;
using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace {
constexpr int kBoxCanvasOrder = 5; // the reward box sits on the main screen
} // namespace

PopUIBase* BuildRewardCoin(Transform* canvas, GameObject* rewardBox) {
    GameObject* root = DialogRoot(canvas, "rewardCoin", {920, 900}, "Great catch!");
    auto* d = AddDialog<rewardCoin>(root);
    // The amount carries its coin in its text (the "c" the coin font draws).
    d->money = Label("money", &root->transform(), {840, 140}, {0, 200}, 80, "");
    d->money->font = ui_parts::kCoinFont;
    VideoPays(d, &root->transform(), 80, "x3 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -90}, "x3");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -290}, kPlain, "Collect");
    d->bg = rewardBox;
    // Bind comes after the fields are filled, here and in BuildNewFish; add new widgets ahead of
    // it.
    d->Bind();
    return d;
}

// Its buttons lie above the upgrade panel of the main screen, so a tap meant for the card that
// lands after it has gone cannot buy an upgrade.
PopUIBase* BuildNewFish(Transform* canvas) {
    GameObject* root = DialogRoot(canvas, "NewFish", {920, 1100}, "New fish!");
    auto* d = AddDialog<NewFish>(root);
    d->icon = Panel("icon", &root->transform(), {420, 260}, {0, 300}, Color::white());
    // Fish of any proportions fit inside the 420 x 260 area without being stretched.
    d->icon->preserveAspect = true;
    engine::Image* rare = Panel("rare", &root->transform(), {160, 70}, {300, 410}, kGold);
    Dress(rare, ui_parts::Sprite("UI", "badge_rare"));
    // Set after Dress, so the badge is drawn as one whole picture whatever type Dress left.
    rare->type = engine::Image::Type::Simple;
    rare->gameObject()->SetActive(false);
    d->rare = rare->gameObject();
    d->fishName = Label("fishName", &root->transform(), {840, 90}, {0, 135}, 56, "");
    d->money = Amount(&root->transform(), 45, 60);
    VideoPays(d, &root->transform(), -40, "x10 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -150}, "x10");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -310}, kPlain, "Collect");
    d->Bind();
    return d;
}

PopUIBase* BuildBoxCoin(Transform* canvas) {
    return VideoOffer<BoxCoin>(canvas, "BoxCoin", "Treasure box", "Watch a video for",
                               [](BoxCoin* d, Transform* tr) { d->money = Amount(tr, 50, 72); });
}

PopUIBase* BuildGoldHook(Transform* canvas) {
    // The lambda leaves its dialog argument unnamed because only a picture is added and no field
    // needs filling.
    return VideoOffer<GoldHook>(canvas, "GoldHook", "Golden hook", "Every fish of your next cast is gold",
                                [](GoldHook*, Transform* tr) {
                                    Panel("goldhook", tr, {140, 140}, {0, 20}, Color::white())->sprite =
                                        ui_parts::Sprite("Icons", "goldhook");
                                });
}

GameObject* BuildRewardBox(engine::Scene& scene) {
    GameObject* canvas = scene.CreateObject("RewardBoxUI");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kBoxCanvasOrder;
    // BuildScreens finds the button by the path "BoxManager/box" to move it into the right column,
    // so both object names must match that path.
    GameObject* holder = scene.CreateObject("BoxManager", &canvas->transform());
    // The holder fills the canvas, so the button's anchor below refers to the screen's edge.
    engine::RectTransform::Of(holder)->Stretch();
    auto* box = holder->AddComponent<BoxManager>();
    engine::Button* button = Btn("box", &holder->transform(), {180, 180}, {0, 0}, kGold, "Gift");
    engine::RectTransform::Of(button->gameObject())->Place({1, 0.5f}, {180, 180}, {-130, 300});
    // Only the button is hidden; BoxManager sits on the holder, which stays active, and reaches
    // the button through self and btn.
    button->gameObject()->SetActive(false);
    box->self = button->gameObject();
    box->btn = button;
    return canvas;
}

} // namespace game
