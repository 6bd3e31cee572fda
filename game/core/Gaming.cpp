/*
 * Draws the catch counter and the gold marks from the current haul and the stored data. It keeps
 * no counts of its own, so RefreshDisplay has to run again after they change. The frenzy calls
 * swap the counter and the effect, and a scene part that is missing or gone is skipped.
 */
#include "game/core/Gaming.h"

#include "game/core/Haul.h"
#include "game/data/BoxData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void Gaming::Awake() { _instance = this; }

void Gaming::OnEnable() { RefreshDisplay(); }

void Gaming::EnterCreazy() {
    if (engine::GameObject* effect = crazyEffect.get()) effect->SetActive(true);
    if (engine::Text* label = fishNum.get()) label->gameObject()->SetActive(false);
}

void Gaming::ExitCreazy() {
    if (engine::Text* label = fishNum.get()) label->gameObject()->SetActive(true);
    if (engine::GameObject* effect = crazyEffect.get()) effect->SetActive(false);
    // Cleared before the refresh, which reads this count to choose the marks that stay on.
    PlayerData::CatchedGoldFishCount(0);
    RefreshDisplay();
}

void Gaming::RefreshDisplay() {
    if (engine::GameObject* parent = goldParent.get()) parent->SetActive(!BoxData::Instance().GetIsDouble());
    if (engine::Text* label = fishNum.get()) {
        const Haul* haul = Haul::Current();
        // Without a current haul the counter shows 0 caught.
        const int caught = haul ? haul->GetNormalCount() : 0;
        label->SetText(std::to_string(caught) + "/" + std::to_string(SkillData::Instance().GetFish()));
    }
    const int gold = PlayerData::CatchedGoldFishCount();
    for (std::size_t i = 0; i < goldNums.size(); ++i) {
        // With a count of 2, marks 0 and 1 are on and the rest off; a count beyond the row turns
        // the whole row on.
        if (engine::GameObject* mark = goldNums[i].get()) mark->SetActive(static_cast<int>(i) < gold);
    }
}

} // namespace game
