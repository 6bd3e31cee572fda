/*
 * Maps identifiers to dialogs and switches the one layer they share. Awake publishes the instance
 * and builds the map from popUIList, and Register adds later arrivals. ShowUI puts the layer up
 * and then the dialog; at the end of an ordinary close the dialog calls HiddenUIForAni to take the
 * layer down. LateUpdate catches a layer left up by other ways of closing.
 */
#include "game/ui/dialogs/PopUIManager.h"

#include "game/audio/SoundController.h"

#include "engine/log/Log.h"

#include <string>

namespace game {

void PopUIManager::Awake() {
    instance_ = this;
    DialogOpener::Register(this, this);
    popUIDic.clear();
    for (const PopUIListC& entry : popUIList) Add(entry);
}

bool PopUIManager::Add(const PopUIListC& entry) {
    const int key = static_cast<int>(entry.UIEnum);
    // emplace keeps the first entry when the key is taken and reports that in `second`, so a
    // duplicate never replaces a dialog.
    if (!popUIDic.emplace(key, entry.UIBase).second) {
        engine::Log::Error("PopUIManager: dialog " + std::to_string(key) + " is registered twice");
        return false;
    }
    return true;
}

void PopUIManager::Register(PopUIEnum id, PopUIBase* dialog) {
    const PopUIListC entry{id, dialog};
    // Listed as well, because Awake clears the map and rebuilds it from this list.
    if (Add(entry)) popUIList.push_back(entry);
}

PopUIBase* PopUIManager::Find(PopUIEnum id) const {
    auto it = popUIDic.find(static_cast<int>(id));
    // An unknown identifier and an entry with an empty reference both give nullptr, so Lookup logs
    // them alike.
    return it == popUIDic.end() ? nullptr : it->second.get();
}

PopUIBase* PopUIManager::Lookup(PopUIEnum id) const {
    PopUIBase* dialog = Find(id);
    if (!dialog) engine::Log::Error("PopUIManager: no dialog for " + std::to_string(static_cast<int>(id)));
    return dialog;
}

void PopUIManager::ShowUI(PopUIEnum id) {
    // Without a dialog to close, a dimmed layer would block the screen for good.
    PopUIBase* dialog = Lookup(id);
    if (!dialog) return;
    // The layer is on by the time the dialog appears, which is how DialogTapGuard tells a dialog
    // opened on it.
    if (engine::GameObject* layer = self.get()) layer->SetActive(true);
    PopUISound(id);
    dialog->ShowUI();
}

bool PopUIManager::AnyDialogShown() const {
    for (const auto& [id, dialog] : popUIDic) {
        const PopUIBase* d = dialog.get();
        const engine::GameObject* root = d ? d->self.get() : nullptr;
        // A closing dialog still counts, as its root stays active until the animation ends.
        if (root && root->activeInHierarchy()) return true;
    }
    return false;
}

void PopUIManager::LateUpdate() {
    engine::GameObject* layer = self.get();
    if (!layer || !layer->activeSelf() || AnyDialogShown()) return;
    // A dialog went away without its ordinary close (handed over in place, hidden by hand):
    // nothing is left to close the layer, so it goes now rather than block every tap.
    layer->SetActive(false);
    engine::Log::Warning("PopUIManager: the dialog layer was up with no dialog; switched it off");
}

void PopUIManager::HiddenUI(PopUIEnum id) {
    if (PopUIBase* dialog = Lookup(id)) dialog->HiddenUI();
}

void PopUIManager::HiddenUIForAni() {
    if (engine::GameObject* layer = self.get()) layer->SetActive(false);
}

void PopUIManager::PopUISound(PopUIEnum id) {
    switch (id) {
    case PopUIEnum::rewardCoin:
    case PopUIEnum::crash:
    case PopUIEnum::goldHook:
    case PopUIEnum::BoxCoin:
    case PopUIEnum::rewardCash:
    case PopUIEnum::offline:
        if (SoundController* sound = SoundController::Instance())
            sound->PlaySound(SoundType::Reward, false, 1.0f);
        break;
    default:
        break;
    }
}

} // namespace game
