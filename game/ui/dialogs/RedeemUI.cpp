/*
 * Runs the cash wallet, which gives its first-time hint on opening and hands over to a card's
 * page.
 */
#include "game/ui/dialogs/RedeemUI.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/GuideManager.h"
#include "game/data/GuideData.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/ui/Button.h"

namespace game {

void RedeemUI::Bind() {
    if (engine::Button* close = btnClose.get()) close->onClick.AddListener([this] { HiddenUI(); });
}

void RedeemUI::BeforShow() {
    if (!GuideData::IsGuidedClickPaypal()) {
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowClickPaypal();
    }
    AnalysisController::TraceEvent("tidewick_RB_luck_wallet", "");
}

void RedeemUI::ShowRedeem2(int index) {
    // Stored first, because ShowUI fills the page at once through its BeforShow.
    spIndex = index;
    // An ordinary close would later switch off the layer under the new page.
    HiddenUIWithOutHiddeParent();
    if (PopUIManager* pop = PopUIManager::Instance()) pop->ShowUI(PopUIEnum::redeemUI2);
}

} // namespace game
