/*
 * Assembles the five-star rating dialog and hands its widgets to the RateUs component, which is
 * returned as a PopUIBase. Each star is a button drawn as an empty star, with a hidden full star
 * as its child. The button goes into btnStars and its full star into starts in the same pass, so
 * one index addresses both. Art is optional: coloured squares and a text arrow stand in for
 * sprites that are not found.
 */
#include "game/scene/RateUsBuilder.h"

#include "game/scene/DialogKit.h"
#include "game/scene/UiParts.h"
#include "game/ui/dialogs/RateUs.h"
#include "game/ui/screens/PageAddresses.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

using namespace dialog_kit;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
constexpr int kStars = 5;
} // namespace

PopUIBase* BuildRateUs(Transform* canvas) {
    const Vector2 size{920, 820};
    GameObject* root = DialogRoot(canvas, "RateUs", size, "Enjoying Tidewick?");
    auto* d = AddDialog<RateUs>(root);
    for (int k = 0; k < kStars; ++k) {
        const std::string n = std::to_string(k + 1);
        // The row is centred on the middle star: k = 0 to 4 gives x = -320, -160, 0, 160, 320. The
        // 2 is tied to kStars.
        engine::Button* star = Btn("star" + n, &root->transform(), {140, 140}, {(k - 2) * 160.0f, 80},
                                   Color{0.4f, 0.4f, 0.5f, 1}, "");
        engine::Image* filledImage = Panel("start" + n, star->transform(), {140, 140}, {}, kGold);
        // The icons' empty and full stars in place of the plain squares, when the art exists.
        if (const engine::Sprite* empty = ui_parts::Sprite("Icons", "star_empty")) {
            engine::Image* frame = star->GetComponent<engine::Image>();
            frame->sprite = empty;
            // White leaves the art in its own colours; the placeholder's grey would tint it.
            frame->color = Color::white();
        }
        if (const engine::Sprite* full = ui_parts::Sprite("Icons", "star")) {
            filledImage->sprite = full;
            filledImage->color = Color::white();
        }
        GameObject* filled = filledImage->gameObject();
        // The full star covers the whole button, so it is kept out of hit testing.
        filledImage->raycastTarget = false;
        filled->SetActive(false);
        d->btnStars.push_back(star);
        d->starts.push_back(filled);
    }
    GameObject* hand = nullptr;
    if (const engine::Sprite* art = ui_parts::Sprite("Icons", "hand")) {
        engine::Image* picture =
            Panel("guideHand", &root->transform(), {140, 140}, {260, -20}, Color::white());
        picture->sprite = art;
        picture->raycastTarget = false;
        hand = picture->gameObject();
    } else {
        hand = Label("guideHand", &root->transform(), {200, 100}, {320, -30}, 60, "<-")->gameObject();
    }
    d->guideHand = hand;
    d->btnSubmit = Btn("btnSubmit", &root->transform(), {420, 130}, {0, -230}, kPlain, "Submit");
    d->btnClose = ui_parts::CloseButton("btnClose", &root->transform(), size);
    d->storeUrl = page_addresses::kStore;
    return d;
}

} // namespace game
