/*
 * Drives one entry of the map dialog. A tap hands `id` to MapManager::ChangeMap, which calls
 * ChangeTarget on its entries to move the marker, and then the dialog hides.
 */
#include "game/ui/screens/MapParam.h"

#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void MapParam::Awake() {
    if (engine::Button* b = button.get()) b->onClick.AddListener([this] { OnClick(); });
}

void MapParam::ChangeTarget(bool current) {
    if (engine::GameObject* go = now.get()) go->SetActive(current);
}

void MapParam::UnLock() {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(true);
    if (engine::GameObject* go = unlock.get()) go->SetActive(true);
    if (engine::GameObject* go = tip.get()) go->SetActive(false);
}

void MapParam::OnClick() {
    MapManager* maps = mapManager.get();
    // Without a manager the tap does nothing and the dialog stays open.
    if (!maps) return;
    maps->ChangeMap(id);
    if (PopUIBase* dialog = maps->self.get()) dialog->HiddenUI();
}

} // namespace game
