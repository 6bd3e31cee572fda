/*
 * Switches the sea map being played and opens up further ones. A switch runs through ChangeMap,
 * which updates the scene first, then the stored index, then the bosses and the skill panel.
 * Unlocking goes through UnLockUpTo and leaves the played map alone.
 */
#include "game/ui/screens/MapManager.h"

#include "game/boss/BossManager.h"
#include "game/data/MapData.h"
#include "game/economy/SkillControl.h"
#include "game/ui/screens/Map.h"
#include "game/ui/screens/MapParam.h"

#include "engine/core/GameObject.h"

#include <cstddef>

namespace game {

void MapManager::Awake() { instance_ = this; }

void MapManager::Start() {
    const int current = MapData::GetIndex();
    ChangeMap(current);
    UnLockUpTo(current);
}

void MapManager::ChangeMap(int index) {
    for (const engine::Ref<engine::GameObject>& bg : BGList) {
        if (engine::GameObject* go = bg.get()) go->SetActive(false);
    }
    // An index outside the list leaves the backgrounds hidden.
    if (index >= 0 && static_cast<std::size_t>(index) < BGList.size()) {
        if (engine::GameObject* go = BGList[static_cast<std::size_t>(index)].get()) go->SetActive(true);
    }
    for (std::size_t i = 0; i < mapParam.size(); ++i) {
        if (MapParam* param = mapParam[i].get()) param->ChangeTarget(static_cast<int>(i) == index);
    }
    MapData::SetIndex(index);
    // Reads the index back after SetIndex, so the bosses follow what MapData holds rather than the
    // raw argument.
    if (BossManager* bosses = BossManager::Instance()) bosses->ChangeMap(MapData::GetIndex());
    SkillControl* skills = skillControl.get() ? skillControl.get() : SkillControl::Instance();
    if (skills) skills->Refresh();
}

void MapManager::UnLockMapChick(int index) {
    MapData::Index(index);
    if (Map* dialog = self.get()) dialog->ShowUI();
    UnLockUpTo(MapData::Index());
}

void MapManager::UnLockUpTo(int index) {
    // Inclusive: index 2 unlocks entries 0, 1 and 2, a negative index none.
    for (std::size_t i = 0; i < mapParam.size() && static_cast<int>(i) <= index; ++i) {
        if (MapParam* param = mapParam[i].get()) param->UnLock();
    }
}

} // namespace game
