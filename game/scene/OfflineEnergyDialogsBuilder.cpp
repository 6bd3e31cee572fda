/*
 * Builds two dialogs under the canvas it is given and returns each as its PopUIBase. The offline
 * dialog is put together step by step, while the energy dialog passes a function that adds its
 * contents to a shared video offer.
 */
#include "game/scene/OfflineEnergyDialogsBuilder.h"

#include "game/economy/PowerSystem.h"
#include "game/scene/DialogKit.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/Offline.h"
#include "game/ui/dialogs/RePower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

using namespace dialog_kit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

PopUIBase* BuildOffline(Transform* canvas) {
    const Vector2 size{920, 900};
    GameObject* root = DialogRoot(canvas, "Offline", size, "While you were away");
    auto* d = AddDialog<Offline>(root);
    d->money = Amount(&root->transform(), 200, 80);
    VideoPays(d, &root->transform(), 80, "x3 with a video:");
    VideoButton(d, &root->transform(), "doubleClick", {0, -90}, "x3");
    d->click = Btn("click", &root->transform(), {420, 130}, {0, -290}, kPlain, "Collect");
    d->closs = ui_parts::CloseButton("closs", &root->transform(), size);
    // Comes last, when the amount and the buttons are in place.
    d->Bind();
    return d;
}

// The energy system must already be in the scene, since its countdown label is handed over while
// the dialog is built. If none is found, the label just stays empty.
PopUIBase* BuildRePower(Transform* canvas) {
    return VideoOffer<RePower>(
        canvas, "RePower", "Out of energy", "A video refills your energy", [canvas](RePower*, Transform* tr) {
            engine::Text* refill = Label("refill", tr, {400, 110}, {40, 60}, 72, "+10");
            IconBefore(refill, "Icons", "energy", {90, 90});
            // The countdown to the next refill that comes by itself.
            engine::Text* words =
                Label("timerWords", tr, {560, 70}, {-200, -45}, 38, "+10 more by itself in");
            words->color = kFaded;
            // The words' box ends at -200 + 280 = 80 and the timer's begins at 200 - 110 = 90.
            // Aligned towards each other, the two read as one line.
            words->alignment = engine::TextAnchor::MiddleRight;
            // Text wider than the box runs on to the left instead of breaking into a second line.
            words->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
            engine::Text* timer = Label("timerpop", tr, {220, 70}, {200, -45}, 44, "");
            timer->alignment = engine::TextAnchor::MiddleLeft;
            if (PowerSystem* power = canvas->gameObject()->scene().FindObjectOfType<PowerSystem>(true))
                power->timerpop = timer;
        });
}

} // namespace game
