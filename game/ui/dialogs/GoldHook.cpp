/*
 * Offers a rewarded video whose callback, Grant, applies the gold hook, notifies the box manager
 * and closes the dialog.
 */
#include "game/ui/dialogs/GoldHook.h"

#include "game/bridge/AdController.h"
#include "game/data/BoxData.h"
#include "game/economy/BoxManager.h"
#include "game/hook/Player.h"

namespace game {

void GoldHook::OnClick() {
    AdController::ShowRewardedVideo([this] { Grant(); }, VideoRewardPos::GoodHook, nullptr);
}

void GoldHook::Grant() {
    // The answer may come after the dialog was closed; a repeated one also stops here, since
    // HiddenUI ends IsOpen.
    if (!IsOpen()) return;
    BoxData::Instance().SetIsDouble(true);
    if (Player* player = Player::Instance()) player->HookToGold();
    if (BoxManager* box = BoxManager::Instance()) box->OnBtnClickCallBack();
    HiddenUI();
}

} // namespace game
