/*
 * Shows the gold balance as dollar text and, on a tap, opens the cash prize and switches its own
 * root off.
 */
#include "game/ui/dialogs/Bottle.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/GuideManager.h"
#include "game/economy/CoinText.h"
#include "game/economy/MoneyData.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/storage/KeyValueStore.h"

namespace game {

void Bottle::BeforShow() {
    MoneyData* wallet = MoneyData::Instance();
    SetMoney(DollarText(wallet ? wallet->GetGoldMoney() : 0.0f));
    if (!engine::Store::HasKey(kGuideKey)) {
        engine::Store::SetInt(kGuideKey, 1);
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowClickOpen();
    }
}

void Bottle::OnClick() {
    // HiddenUI is not used here: its end would switch off the layer that this ShowUI has just put
    // up for the prize.
    if (PopUIManager* pop = PopUIManager::Instance()) pop->ShowUI(PopUIEnum::rewardCash);
    AnalysisController::TraceEvent("tidewick_RB_luck_box", "");
    // Handed over at once: the cash prize reports back to the settlement, not this dialog.
    if (engine::GameObject* root = self.get()) root->SetActive(false);
}

} // namespace game
