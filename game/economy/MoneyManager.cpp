/*
 * Applies coin and cash changes to the balances and shows them through labels, burst effects,
 * sound and a coin animation. Payments pass through MoneyData, and the coin label then either
 * jumps to the new balance or counts up to it in a routine. The burst chosen for a coin payment
 * also sets lerpEndTime, which later decides how long the coin animation stays on.
 */
#include "game/economy/MoneyManager.h"

#include "game/audio/SoundController.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/EventName.h"
#include "game/economy/MoneyData.h"
#include "game/economy/SkillControl.h"
#include "game/foundation/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace game {

namespace {
constexpr int kCountSteps = 5;
constexpr float kCountStepSeconds = 0.1f;
constexpr float kMultiCoinDelay = 0.2f;
constexpr float kSmallBurstAniTime = 0.2f;
constexpr float kBigBurstAniTime = 0.52f;
constexpr int kTrackLuckBalanceJ = 100;

// The general format of a 32-bit float: up to 7 significant digits.
std::string BalanceText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

engine::Routine DestroyLater(engine::Ref<engine::GameObject> copy, float seconds) {
    co_await engine::Seconds{seconds};
    // The copy may have been destroyed during the wait, so the reference is resolved again here.
    if (engine::GameObject* live = copy.get()) engine::GameObject::Destroy(live);
}
} // namespace

void MoneyManager::Awake() {
    _instance = this;
    UpDataMoneyTxt();
    UpDataGoldMoneyTxt();
}

// Rounds down, never to the nearest cent: 1.239 becomes 1.23.
float MoneyManager::FloorToCents(float amount) {
    const float cents = std::floor(amount * 100.0f);
    return cents / 100.0f;
}

// `_money` is the amount per unit: 50 with a count of 3 pays 150. lerpEndTime is set before the
// balance changes, so the animation that follows uses the matching length.
void MoneyManager::CallBackAMoney(int64_t _money, int _count) {
    if (_count == 1) {
        lerpEndTime = kSmallBurstAniTime;
        Burst(coinEff);
    } else {
        lerpEndTime = kBigBurstAniTime;
        Burst(coinBigEff);
    }
    MoneyData* data = MoneyData::Instance();
    data->SetMoney(data->GetMoney() + _money * _count);
}

void MoneyManager::Burst(const std::string& templateName) {
    if (templateName.empty()) return;
    engine::GameObject* parent = effParent.get();
    engine::GameObject* copy =
        engine::Templates::Instantiate(templateName, parent ? &parent->transform() : nullptr);
    if (!copy) return;
    copy->SetActive(true);
    // The timed removal needs a routine on this object. While it is inactive the copy is destroyed
    // at once, or it would be left behind.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(DestroyLater(copy, coinEffTime));
    } else {
        engine::GameObject::Destroy(copy);
    }
}

// A price equal to the balance is accepted and leaves 0; a higher one returns false and changes
// nothing.
bool MoneyManager::CallBackDMoney(int64_t _money) {
    MoneyData* data = MoneyData::Instance();
    if (data->GetMoney() < _money) return false;
    data->SetMoney(data->GetMoney() - _money);
    return true;
}

bool MoneyManager::IsMoneyEnough(int64_t _money) { return MoneyData::Instance()->GetMoney() >= _money; }

void MoneyManager::UpDataMoneyTxt() {
    if (engine::Text* label = money_01.get())
        label->SetText(ToPriceString(MoneyData::Instance()->GetMoney()));
    UpDataSkill();
}

// `max` is the new balance and `min` the old one, even when coins are spent and `max` is the
// smaller. Sound and coin animation are scheduled only for a gain.
void MoneyManager::UpDataMoneyTxt(int64_t max, int64_t min) {
    if (!gameObject()->activeInHierarchy()) {
        // No sequence can run on a hidden manager; show the new balance at once.
        if (engine::Text* label = money_01.get()) label->SetText(ToPriceString(max));
        return;
    }
    StartRoutine(CountUp(max, min));
    if (min < max) {
        Invoke(&MoneyManager::PlayMultiCoin, kMultiCoinDelay);
        Invoke(&MoneyManager::CoinAniEnter, lerpStartTime);
    }
}

engine::Routine MoneyManager::CountUp(int64_t max, int64_t min) {
    if (min < max) co_await engine::Seconds{lerpStartTime};
    // Going from 200 to 1207 gives a step of 201: the label shows 401, 602, 803, 1004 and 1205,
    // and the final line supplies the lost remainder with 1207. A change of fewer than 5 coins has
    // step 0, so the label moves only at the end. A loss gives a negative step and counts down.
    const int64_t step = (max - min) / kCountSteps;
    int64_t shown = min;
    for (int i = 0; i < kCountSteps; ++i) {
        shown += step;
        if (engine::Text* label = money_01.get()) label->SetText(ToPriceString(shown));
        co_await engine::Seconds{kCountStepSeconds};
    }
    if (engine::Text* label = money_01.get()) label->SetText(ToPriceString(max));
}

void MoneyManager::PlayMultiCoin() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::MultiCoin);
}

void MoneyManager::CoinAniEnter() {
    if (engine::Animator* ani = coinAni.get()) ani->SetBool("Enter", true);
    // The exit is scheduled from the entry, so the animation stays on for 0.2 seconds after a
    // small burst and 0.52 after a big one.
    Invoke(&MoneyManager::CoinAniExit, lerpEndTime);
}

void MoneyManager::CoinAniExit() {
    if (engine::Animator* ani = coinAni.get()) ani->SetBool("Enter", false);
}

void MoneyManager::UpDataSkill() {
    if (SkillControl* skills = skillControl.get()) skills->Refresh();
}

float MoneyManager::PowGoldMoney() { return MoneyData::Instance()->GetBoxGoldMoney(); }

void MoneyManager::CallBackAGoldMoney(float _money) {
    MoneyData* data = MoneyData::Instance();
    // The payment is cut to whole cents before it is added. Both reports below read the balance
    // afterwards, so they carry the new value.
    data->SetGoldMoney(data->GetGoldMoney() + FloorToCents(_money));
    AnalysisController::TraceEvent(EventName::gainLuckBalance,
                                   {{"balance", BalanceText(data->GetGoldMoney())}});
    AnalysisController::TrackLuckBalance(data->GetGoldMoney(), kTrackLuckBalanceJ);
}

void MoneyManager::CallBackDGoldMoney(float _money) {
    MoneyData* data = MoneyData::Instance();
    // Cuts the amount the same way as the credit, so adding and taking the same sum use equal
    // cents. The balance is not compared first, unlike in CallBackDMoney; that is up to the
    // caller.
    data->SetGoldMoney(data->GetGoldMoney() - FloorToCents(_money));
}

void MoneyManager::UpDataGoldMoneyTxt() {
    if (engine::Text* label = gold_01.get()) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "$%.2f",
                      static_cast<double>(MoneyData::Instance()->GetGoldMoney()));
        label->SetText(buffer);
    }
}

} // namespace game
