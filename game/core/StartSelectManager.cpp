/*
 * Runs the start bonus roulette, from the pictures flipping past to the bonus being switched on.
 * Begin() prepares the option list and stores the start callback, then Spin() flips the pictures,
 * takes its result from Draw(), applies it through CallFunction() and only then runs the callback,
 * so the cast starts with its bonus in place. The gift-card option comes and goes with the
 * player's attribution status, while its picture stays in moneySprite.
 */
#include "game/core/StartSelectManager.h"

#include "game/bridge/AnalysisController.h"
#include "game/core/GoldFishOdds.h"
#include "game/data/BoxData.h"
#include "game/data/GameData.h"
#include "game/data/SkillData.h"
#include "game/foundation/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <utility>

namespace game {

namespace {
constexpr int kGoldFishOffset = 10;
} // namespace

void StartSelectManager::Awake() {
    _instance = this;
    if (engine::GameObject* panel = self.get()) panel->SetActive(false);
}

void StartSelectManager::Start() {
    if (subscribed_) return;
    subscribed_ = true;
    // OnDestroy() leaves this handler in the list, so it holds a Ref instead of a bare pointer and
    // does nothing once the roulette is gone.
    engine::Ref<StartSelectManager> me(this);
    AnalysisController::OnAFStatusChanged.push_back([me] {
        if (StartSelectManager* live = me.get()) live->Refrese();
    });
}

void StartSelectManager::OnDestroy() {
    // Clears the shared reference only if it still points here, because another roulette may have
    // taken it over in its own Awake().
    if (_instance == this) _instance.reset();
}

void StartSelectManager::Begin(std::function<void()> callback) {
    if (!fishFactory) {
        if (engine::Scene* scene = engine::Scene::Active())
            fishFactory = dynamic_cast<engine::Component*>(scene->FindObjectOfType<GoldFishOdds>());
    }
    // An empty moneySprite means the options have not been split yet. The picture is kept even
    // when the option is removed, since Spin() shows it for a cash-box result and Refrese() needs
    // it to put the option back.
    if (!moneySprite) {
        std::vector<Select> others;
        for (const Select& option : selects) {
            if (option.selectEnum == StartSelectEnum::giftCard) {
                moneySprite = option.sprite;
            } else {
                others.push_back(option);
            }
        }
        // Organic players never see the gift card.
        if (!AnalysisController::IsNonOrganic()) selects = std::move(others);
    }
    isCash = BoxData::Instance().GetIsCashShow();
    action = std::move(callback);
    if (engine::GameObject* panel = self.get()) panel->SetActive(true);
    StartRoutine(Spin());
}

engine::Routine StartSelectManager::Spin() {
    const int count = static_cast<int>(selects.size());
    int i = 0;
    int ri = 0;
    // Shows intervalCount + 1 pictures and wraps at the end of the list: with 3 options and
    // intervalCount 4 the indexes are 0, 1, 2, 0, 1. An empty list skips the flipping, but a
    // result is still drawn below.
    while (count > 0 && i <= intervalCount) {
        if (engine::Image* shown = image.get()) shown->sprite = selects[ri].sprite;
        ri += 1;
        if (engine::Animator* change = imageAni.get()) change->SetTrigger("Change");
        if (ri > count - 1) ri = 0;
        i += 1;
        co_await engine::RealSeconds{intervalTime};
    }

    const StartSelectEnum result = Draw();
    lastResult = result;
    if (engine::Image* shown = image.get()) {
        // The gift card can be the result while it is missing from selects, so its picture comes
        // from moneySprite and not from the search.
        if (result == StartSelectEnum::giftCard) {
            shown->sprite = moneySprite;
        } else {
            for (const Select& option : selects) {
                if (option.selectEnum == result) shown->sprite = option.sprite;
            }
        }
    }
    CallFunction(result);
    if (engine::Animator* reveal = ani.get()) reveal->SetTrigger("Secend");
    co_await engine::RealSeconds{aniTime};

    // Moved out first: the start callback may begin another spin that stores a new one.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
    co_await engine::RealSeconds{offTime};
    if (engine::GameObject* panel = self.get()) panel->SetActive(false);
}

// Compares the drawn number with the options' kinds, not their places: the upper bound is the
// option count minus two, so the last kind of a full list is only reached through the cash box.
StartSelectEnum StartSelectManager::Draw() const {
    if (isCash) return StartSelectEnum::giftCard;
    const int drawn = Utils::Random(0, static_cast<int>(selects.size()) - 2);
    return static_cast<StartSelectEnum>(drawn);
}

void StartSelectManager::CallFunction(StartSelectEnum result) {
    // Everything is switched off before the choice, so a bonus from an earlier cast cannot add to
    // the new one. A gift card therefore leaves all four off.
    if (GoldFishOdds* odds = Odds()) odds->SetGoldFishPercentageOffset(0);
    GameData::ExtraRevenueUpFive(false);
    SkillData& skills = SkillData::Instance();
    skills.isDeepUp = false;
    skills.isGetFishUp = false;
    switch (result) {
    case StartSelectEnum::coin:
        GameData::ExtraRevenueUpFive(true);
        break;
    case StartSelectEnum::goldFish:
        if (GoldFishOdds* odds = Odds()) odds->SetGoldFishPercentageOffset(kGoldFishOffset);
        break;
    case StartSelectEnum::threeFish:
        skills.isGetFishUp = true;
        break;
    case StartSelectEnum::tenMax:
        skills.isDeepUp = true;
        break;
    case StartSelectEnum::giftCard:
        break;
    }
}

GoldFishOdds* StartSelectManager::Odds() const { return dynamic_cast<GoldFishOdds*>(fishFactory.get()); }

// Before the first Begin() the list has not been stripped, so a gift card set up in the scene is
// found here and no second one is added.
void StartSelectManager::Refrese() {
    if (!AnalysisController::IsNonOrganic()) return;
    for (const Select& option : selects) {
        if (option.selectEnum == StartSelectEnum::giftCard) return;
    }
    selects.push_back({StartSelectEnum::giftCard, moneySprite});
}

} // namespace game
