/*
 * Lets the player pick a number of stars and opens the store page when all are picked. Awake binds
 * the buttons, Choose stores the score and redraws, and both the submit and the close button end
 * in Submit. The injected continuation runs once the dialog is hidden.
 */
#include "game/ui/dialogs/RateUs.h"

#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"

#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"

namespace game {

void RateUs::Awake() {
    for (std::size_t k = 0; k < btnStars.size(); ++k) {
        if (engine::Button* star = btnStars[k].get()) {
            // Captured by value, so each listener keeps its own score: index 0 gives 1 star.
            const int stars = static_cast<int>(k) + 1;
            star->onClick.AddListener([this, stars] { Choose(stars); });
        }
    }
    if (engine::Button* submit = btnSubmit.get()) {
        // Locked until Choose has stored a score.
        submit->interactable = false;
        submit->onClick.AddListener([this] { Submit(); });
    }
    if (engine::Button* close = btnClose.get()) close->onClick.AddListener([this] { Submit(); });
    Refresh();
    Rated = true;
}

void RateUs::Refresh() {
    if (engine::GameObject* hand = guideHand.get()) hand->SetActive(!GuideData::IsGuidedRateUs());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A score of 3 lights the images at indexes 0 to 2.
        if (engine::GameObject* star = starts[i].get())
            star->SetActive(static_cast<int>(i) < selectStartCount);
    }
}

void RateUs::Choose(int stars) {
    // Marked before Refresh, which then hides the pointing hand.
    if (!GuideData::IsGuidedRateUs()) GuideData::IsGuidedRateUs(true);
    selectStartCount = stars;
    if (engine::Button* submit = btnSubmit.get()) submit->interactable = true;
    Refresh();
}

void RateUs::Submit() {
    // The full score follows the number of star buttons: with five, only 5 opens the page.
    if (selectStartCount == static_cast<int>(btnStars.size())) {
        engine::OpenURL(storeUrl);
        PlayerData::IsRated(true);
    }
    HiddenUI();
}

void RateUs::AfterHiddenUI() {
    // HiddenUI ignores further calls while closing, so repeated taps during the animation don't
    // run this twice.
    if (eve) eve();
}

} // namespace game
