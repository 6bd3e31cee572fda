/*
 * Sells the three upgrades and keeps their buttons and labels in step with the levels and the coin
 * balance. Refresh reads levels and table rows from SkillData, asks MoneyManager what is
 * affordable, and stores the maximum flags that the press handlers check. A handler raises the
 * level, takes the coins, plays the feedback and starts the button's animation. The animation flag
 * set there blocks further presses until the listener bound in Start clears it.
 */
#include "game/economy/SkillControl.h"

#include "game/audio/SoundController.h"
#include "game/bridge/AnalysisController.h"
#include "game/bridge/EventName.h"
#include "game/core/GuideManager.h"
#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/Skill2Cash2Coin.h"
#include "game/foundation/Utils.h"
#include "game/hook/Player.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {
constexpr const char* kPurchaseAnimation = "animation";
constexpr const char* kNormalTrigger = "Normal";
constexpr int kMilestones[] = {10, 20, 30, 40, 45};

void EnableButton(engine::Button* button, engine::Animator* ani, bool enabled) {
    if (button) button->interactable = enabled;
    if (enabled && ani) ani->SetTrigger(kNormalTrigger);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.get()) live->SetText(text);
}

std::string PriceText(bool isMax, int64_t price) {
    if (isMax) return "MAX";
    // Appended rather than prefixed: the optimiser reports a false overlap for "c" + text.
    std::string text = "c";
    text += ToPriceString(price);
    return text;
}

void LevelUpFeedback() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::LevelUp);
    if (Player* player = Player::Instance()) player->PlayUpgradeEffect();
}
} // namespace

void SkillControl::Awake() { _instance = this; }

void SkillControl::Start() {
    if (engine::Button* b = deepBtn.get()) b->onClick.AddListener([this] { onClickDeep(); });
    if (engine::Button* b = fishBtn.get()) b->onClick.AddListener([this] { onClickFish(); });
    if (engine::Button* b = offlineBtn.get()) b->onClick.AddListener([this] { onClickOffline(); });
    ListenForEnd(deepAni.get(), isDeepAni);
    ListenForEnd(fishAni.get(), isFishAni);
    ListenForEnd(offlineAni.get(), isOfflineAni);
    Refresh();
}

void SkillControl::ListenForEnd(engine::SkeletonAnimation* ani, bool& flag) {
    // Start calls this once per skeleton; another call would add a second listener to the same
    // animation state.
    if (!ani || !ani->valid()) return;
    engine::Ref<SkillControl> self(this);
    bool* target = &flag;
    // target points at a flag inside this component, so self is checked first: once the component
    // is gone, the pointer must not be written through. The name check keeps other animations on
    // the same skeleton from releasing the button early.
    ani->animationState().AddCompleteListener([self, target](const engine::TrackEntry& entry) {
        if (self.get() && entry.name() == kPurchaseAnimation) *target = false;
    });
}

void SkillControl::Refresh() {
    SkillData& skills = SkillData::Instance();
    MoneyManager* wallet = MoneyManager::Instance();
    const int deepLevel = skills.GetDeeplevel();
    const int fishLevel = skills.GetFishlevel();
    const int offlineLevel = skills.GetOfflinelevel();
    // The row of the current level holds both what that level gives and the price of the step to
    // the next one, so the value labels and the price labels below use the same row.
    const DeepTableC& deep = skills.GetDeepData(deepLevel);
    const FishTableC& fish = skills.GetFishData(fishLevel);
    const OfflineTabelC& offline = skills.GetOfflineData(offlineLevel);

    // Without a MoneyManager all three count as unaffordable: the upgrade buttons go off and the
    // exchange buttons show. The maximum level plays no part here; the handlers refuse it through
    // the flags set below.
    const bool deepOn = wallet && wallet->IsMoneyEnough(deep.price);
    const bool fishOn = wallet && wallet->IsMoneyEnough(fish.price);
    const bool offlineOn = wallet && wallet->IsMoneyEnough(offline.price);
    EnableButton(deepBtn.get(), btnDeepAni.get(), deepOn);
    EnableButton(fishBtn.get(), btnFishAni.get(), fishOn);
    EnableButton(offlineBtn.get(), btnOfflineAni.get(), offlineOn);
    if (Skill2Cash2Coin* exchange = Skill2Cash2CoinControl.get())
        exchange->Refresh(deepOn, fishOn, offlineOn);

    SetText(deepLevelT, std::to_string(deep.depth) + "M");
    SetText(fishLevelT, std::to_string(fish.capacity) + " Fish");
    SetText(offlineLevelT, std::to_string(offline.earnings) + "/MIN");

    isDeepMax = skills.IsDeepMax(deepLevel);
    isFishMax = skills.IsFishMax(fishLevel);
    isOfflineMax = skills.IsOfflineMax(offlineLevel);
    SetText(deepMoneyT, PriceText(isDeepMax, deep.price));
    SetText(fishMoneyT, PriceText(isFishMax, fish.price));
    SetText(offlineMoneyT, PriceText(isOfflineMax, offline.price));
}

void SkillControl::PlayPurchase(engine::SkeletonAnimation* ani, bool& flag) {
    // Returns before the flag is set: with no skeleton there is no completion to clear it, and the
    // button would ignore presses for good.
    if (!ani || !ani->valid()) return;
    ani->SetAnimation(0, kPurchaseAnimation, false);
    flag = true;
}

void SkillControl::onClickDeep() {
    if (isDeepMax || isDeepAni) return;
    SkillData& skills = SkillData::Instance();
    MoneyManager* wallet = MoneyManager::Instance();
    // Taken before the level changes, since afterwards the same lookup would give the price of the
    // following level. The sum checked and the sum subtracted are thus the same.
    const int64_t price = skills.GetDeepData(skills.GetDeeplevel()).price;
    // Never a level on credit, even when pressed from code while the balance is short.
    if (!wallet || !wallet->IsMoneyEnough(price)) return;
    skills.SetDeeplevel(skills.GetDeeplevel() + 1);
    // The result can be ignored because IsMoneyEnough has just covered this price.
    wallet->CallBackDMoney(price);
    LevelUpFeedback();
    // Only this upgrade reports its level to analytics, and it passes the new level, already
    // stored.
    onAf(skills.GetDeeplevel());
    PlayPurchase(deepAni.get(), isDeepAni);
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    // At most one guide opens per purchase, strength before earning. With neither shown yet and
    // both other levels at 1, this purchase opens the strength guide; the earning guide gets its
    // turn on a later one, once the strength guide counts as shown or the fish level reaches 2.
    if (!GuideData::IsGuidedUpgradeStrength() && skills.GetFishlevel() < 2) {
        guide->ShowUpgradeStrength();
    } else if (!GuideData::IsGuidedUpgradeEarning() && skills.GetOfflinelevel() <= 1) {
        guide->ShowUpgradeEarning();
    }
}

void SkillControl::onClickFish() {
    if (isFishMax || isFishAni) return;
    SkillData& skills = SkillData::Instance();
    MoneyManager* wallet = MoneyManager::Instance();
    // Same order as in onClickDeep: price first, then the level, then the coins.
    const int64_t price = skills.GetFishData(skills.GetFishlevel()).price;
    if (!wallet || !wallet->IsMoneyEnough(price)) return;
    skills.SetFishlevel(skills.GetFishlevel() + 1);
    wallet->CallBackDMoney(price);
    LevelUpFeedback();
    PlayPurchase(fishAni.get(), isFishAni);
    // The strength guide points at this very upgrade, so only the earning guide is considered
    // here.
    if (!GuideData::IsGuidedUpgradeEarning() && skills.GetOfflinelevel() <= 1) {
        if (GuideManager* guide = GuideManager::Instance()) guide->ShowUpgradeEarning();
    }
}

void SkillControl::onClickOffline() {
    if (isOfflineMax || isOfflineAni) return;
    SkillData& skills = SkillData::Instance();
    MoneyManager* wallet = MoneyManager::Instance();
    const int64_t price = skills.GetOfflineData(skills.GetOfflinelevel()).price;
    if (!wallet || !wallet->IsMoneyEnough(price)) return;
    skills.SetOfflinelevel(skills.GetOfflinelevel() + 1);
    wallet->CallBackDMoney(price);
    // Runs for this upgrade alone, after the new offline level is stored.
    PlayerData::CheckUnlockMount();
    LevelUpFeedback();
    PlayPurchase(offlineAni.get(), isOfflineAni);
}

void SkillControl::onAf(int _lv) {
    // Level 20 is sent as a milestone and 21 is not, unless IsDeepMax holds for it. The event
    // carries the current levels of all three upgrades, not just the one bought.
    bool send = SkillData::Instance().IsDeepMax(_lv);
    for (int milestone : kMilestones) send = send || _lv == milestone;
    if (!send) return;
    const SkillData& skills = SkillData::Instance();
    AnalysisController::TraceEvent(EventName::LevelUp(_lv),
                                   {{kLenth, std::to_string(skills.GetDeeplevel())},
                                    {kStrength, std::to_string(skills.GetFishlevel())},
                                    {kEarning, std::to_string(skills.GetOfflinelevel())}});
}

} // namespace game
