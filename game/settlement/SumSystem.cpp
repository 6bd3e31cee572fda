/*
 * Walks the list of end-of-round steps, with the position kept in a member so that it outlasts
 * each call. A step either opens a dialog, whose closing resumes the walk through the callback
 * handed out at start-up, or lets the walk go on at once. Handlers with nothing to show say so by
 * raising a flag that the walk reads right after they return.
 */
#include "game/settlement/SumSystem.h"

#include "game/bridge/AdController.h"
#include "game/core/GameEndTime.h"
#include "game/core/MainControl.h"
#include "game/core/ScreenSwitch.h"
#include "game/data/MapData.h"
#include "game/data/PlayerData.h"
#include "game/data/SkillData.h"
#include "game/economy/IInjectFunction.h"
#include "game/economy/Skill2Cash2Coin.h"
#include "game/fish/CatchedFishes.h"
#include "game/ui/dialogs/PopUIManager.h"
#include "game/ui/dialogs/RateUs.h"
#include "game/ui/screens/MapManager.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
void Open(PopUIEnum id) {
    if (PopUIManager* pop = PopUIManager::Instance()) pop->ShowUI(id);
}
} // namespace

void SumSystem::Awake() {
    instance_ = this;
    Register(this, this);
}

void SumSystem::Start() {
    if (PopUIManager* pop = PopUIManager::Instance()) {
        for (const auto& [id, dialog] : pop->GetPopUIDic()) {
            // Dialogs that do not implement the interface are passed over; they cannot move the
            // chain on.
            if (auto* inject = dynamic_cast<IInjectFunction*>(dialog.get())) {
                // The callback holds a bare this, so this component has to live for as long as a
                // dialog may still call it.
                inject->Inject([this] { doNextCall(); });
            }
        }
    }
    // Stable, so steps with equal index keep the order they were listed in.
    std::stable_sort(SumPopList.begin(), SumPopList.end(),
                     [](const CallStruct& a, const CallStruct& b) { return a.index < b.index; });
}

void SumSystem::doCall() {
    if (index < 0 || index >= static_cast<int>(SumPopList.size()) || SumPopList[index].call.empty()) {
        engine::Log::Warning("Pop === " + std::to_string(index) + " ==== is Nil");
        return;
    }
    // Copied: a handler may end the round, and the list must not move under the loop.
    const CallStruct step = SumPopList[index];
    for (CallStruct::Handler handler : step.call) (this->*handler)();
    // A step that waits stops here, and its dialog calls doNextCall later. For instance, a haul
    // without new species makes GetItem raise the flag, so the chain moves from step 1 to step 2
    // within this same call.
    if (!step.hasInject || thisIndexJump) doNextCall();
}

void SumSystem::doNextCall() {
    // Cleared before the next step runs; left set, it would make that step's dialog skip its wait
    // too.
    thisIndexJump = false;
    index += 1;
    if (index < static_cast<int>(SumPopList.size())) {
        doCall();
    } else {
        // With six steps, index goes from 5 to 6 after the last one and is put back to 0, ready
        // for the next round.
        index = 0;
        engine::Log::Info("This Count Sum Pop UI All Over");
    }
}

void SumSystem::RewardCoin() { Open(PopUIEnum::rewardCoin); }

void SumSystem::GetItem() {
    CatchedFishes* haul = CatchedFishes::Instance();
    // No haul at all counts the same as a haul without new species.
    if (haul && !haul->UnlockFishes().empty()) {
        Open(PopUIEnum::newFish);
    } else {
        thisIndexJump = true;
    }
}

void SumSystem::RewardCash() {
    CatchedFishes* haul = CatchedFishes::Instance();
    if (haul && haul->IsCatchedBottle()) {
        Open(PopUIEnum::bottle);
    } else {
        thisIndexJump = true;
    }
}

void SumSystem::ShowRateUs() {
    CatchedFishes* haul = CatchedFishes::Instance();
    if (RateUs::Rated || PlayerData::IsRated() || !haul || !haul->IsCatchedBottle()) {
        thisIndexJump = true;
        return;
    }
    Open(PopUIEnum::rateUs);
}

void SumSystem::CheckMap() {
    const SkillData& skills = SkillData::Instance();
    const int level = skills.GetDeeplevel();
    // Both tests must hold: the level is the deepest of its range, and the unlock check for it
    // passes.
    if (!skills.IsDeepMax(level) || !skills.CheckUnlockMpa(level)) return;
    engine::Log::Warning("LeveleUP!!!!!!!!");
    MapManager* maps = mapManager.get() ? mapManager.get() : MapManager::Instance();
    if (maps) maps->UnLockMapChick(MapData::Index() + 1);
}

void SumSystem::ReSetGame() {
    if (ScreenSwitch* ui = ScreenSwitch::Current()) ui->MainUI(true);
    MainControl::Instance().ResetState();
    GameEndTime::EndGame();
    AdController::ShowInterstitial();
    Skill2Cash2Coin::IsOnec(false);
}

} // namespace game
