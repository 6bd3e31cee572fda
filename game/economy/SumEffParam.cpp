/*
 * Fills one row, switches it on and schedules its hiding; SumEff drives it for new and reused rows
 * alike and may hide it earlier.
 */
#include "game/economy/SumEffParam.h"

#include "game/data/GameData.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void SumEffParam::Change(int64_t _money, const engine::Sprite* _spr) {
    if (engine::Text* label = money.get()) label->text = std::to_string(_money);
    const int extra = GameData::ExtraRevenue();
    if (engine::GameObject* badge = extraGo.get()) badge->SetActive(extra > 0);
    if (engine::Text* label = extraTxt.get()) label->text = extra > 0 ? std::to_string(extra) + " %" : "";
    if (engine::Image* image = fishImg.get()) image->sprite = _spr;
    gameObject()->SetActive(true);
    // A reused row may still have a hide pending, which would cut its new second short.
    CancelInvoke(&SumEffParam::HideRow);
    Invoke(&SumEffParam::HideRow, 1.0f);
}

void SumEffParam::HideRow() { gameObject()->SetActive(false); }

} // namespace game
