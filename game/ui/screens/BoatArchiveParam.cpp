/*
 * Shows one boat's record and lets the player sail it. Init() copies the record, sets the fixed
 * texts and pictures and binds the button. Refresh() derives the markers, the visible picture and
 * the button from PlayerData, and runs again on each later enable, so the entry follows changes
 * made while it was hidden.
 */
#include "game/ui/screens/BoatArchiveParam.h"

#include "game/data/PlayerData.h"
#include "game/hook/Player.h"
#include "game/ui/dialogs/PopUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/Atlases.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {

void Show(engine::Image* image, const engine::Sprite* sprite) {
    if (!image) return;
    image->sprite = sprite;
    // This switches the image component, while Refresh() switches the whole object, so neither
    // undoes the other.
    image->SetEnabled(sprite != nullptr);
}

} // namespace

void BoatArchiveParam::Init(const BoatInfo& info) {
    boatInfo = info;
    if (engine::Text* label = nameTxt.get()) label->SetText(info.name);
    if (engine::Text* label = noteTxt.get()) label->SetText(info.unlockNote);
    const engine::Atlas* atlas = engine::Atlases::Get("Atlases/" + info.atlasName);
    Show(unlockImg.get(), atlas ? atlas->FindSprite(info.unlockSprite) : nullptr);
    Show(lockImg.get(), atlas ? atlas->FindSprite(info.lockSprite) : nullptr);
    // Init() can run again with another record: the texts and pictures are replaced, and `bound_`
    // keeps the listener from being added twice.
    if (engine::Button* button = btnChose.get(); button && !bound_) {
        button->onClick.AddListener([this] { OnClickChose(); });
        bound_ = true;
    }
    initialised_ = true;
    Refresh();
}

void BoatArchiveParam::OnEnable() {
    // An enable can come before Init(), when `boatInfo` has not been filled yet.
    if (initialised_) Refresh();
}

void BoatArchiveParam::Refresh() {
    const int id = boatInfo.id;
    const bool unlocked = PlayerData::IsUnlockMountId(id);
    const bool inUse = PlayerData::CurMountId() == id;
    const std::vector<int>& fresh = PlayerData::NewUnlockMountIdList();
    if (engine::GameObject* marker = chosed.get()) marker->SetActive(inUse);
    if (engine::GameObject* marker = newLock.get())
        marker->SetActive(std::find(fresh.begin(), fresh.end(), id) != fresh.end());
    if (engine::Image* picture = unlockImg.get()) picture->gameObject()->SetActive(unlocked);
    if (engine::Image* picture = lockImg.get()) picture->gameObject()->SetActive(!unlocked);
    // Only a boat that can be sailed offers the button; the one in use shows its marker there.
    if (engine::Button* button = btnChose.get()) button->gameObject()->SetActive(unlocked && !inUse);
}

void BoatArchiveParam::OnClickChose() {
    const int id = boatInfo.id;
    // Refresh() hides the button of a locked boat, but this method is public and can be reached
    // without it.
    if (!PlayerData::IsUnlockMountId(id)) return;
    if (Player* player = Player::Instance()) {
        player->ChangeMount(id);
        player->PlayBoatScale();
    }
    if (PopUIManager* pop = PopUIManager::Instance()) {
        pop->HiddenUI(PopUIEnum::archive);
        pop->HiddenUIForAni();
    }
    PlayerData::CurMountId(id);
}

} // namespace game
