/*
 * Times a cast by charging each frame to the part that the last transition selected. Started opens
 * a row, Heard switches the part and takes readings at the moments when they are valid, and Idle
 * closes the row, which stays readable until the next Started.
 */
#include "tools/balance/CastMeter.h"

#include "game/boss/BossManager.h"
#include "game/data/SkillData.h"
#include "game/economy/MoneyData.h"
#include "game/fish/CatchedFishes.h"
#include "game/fish/Fish.h"
#include "game/fish/FishFactory.h"
#include "game/hook/Hook.h"

#include "engine/core/GameObject.h"

namespace balance {

namespace {

int64_t Balance() { return game::MoneyData::Instance()->GetMoney(); }

float HookY() {
    const engine::Transform* hook = game::Hook::HookTransform;
    return hook ? hook->position().y : 0;
}

} // namespace

void CastMeter::Started() {
    row_ = CastRow{};
    running_ = true;
    finished_ = false;
    part_ = Part::Start;
    inState_ = 0;
}

void CastMeter::Frame(float seconds) {
    // Counts outside a cast too, so SecondsInState also works on the main screen.
    inState_ += seconds;
    if (!running_) return;
    row_.castSeconds += seconds;
    switch (part_) {
    case Part::Start:
        row_.startSeconds += seconds;
        break;
    case Part::Descent:
        row_.descentSeconds += seconds;
        break;
    case Part::Climb:
        row_.climbSeconds += seconds;
        break;
    case Part::Boss:
        row_.bossSeconds += seconds;
        break;
    case Part::Rise:
        row_.riseSeconds += seconds;
        break;
    case Part::Settle:
        row_.settleSeconds += seconds;
        break;
    }
}

void CastMeter::Heard(const std::string& t) {
    // Any transition restarts the state's clock, including names not handled below, which leave
    // the part unchanged.
    inState_ = 0;
    if (!running_) return;
    if (t == "GoFishing") {
        part_ = Part::Descent;
        const game::SkillData& skills = game::SkillData::Instance();
        row_.depth = static_cast<int>(skills.GetDeep());
        row_.capacity = static_cast<int>(skills.GetFish());
    } else if (t == "Bottom") {
        part_ = Part::Climb;
        // Where the climb begins; Passed needs it later as its lower limit.
        bottomY_ = HookY();
    } else if (t == "Fishing") {
        part_ = Part::Climb;
    } else if (t == "EnterCreazy") {
        row_.frenzy = true;
    } else if (t == "BossShow") {
        part_ = Part::Boss;
        // Counts as lost until BossHide finds the boss caught.
        row_.boss = BossResult::Lost;
    } else if (t == "BossHide") {
        const game::BossManager* bosses = game::BossManager::Instance();
        row_.boss = bosses && bosses->isCatched ? BossResult::Won : BossResult::Lost;
    } else if (t == "Rise") {
        part_ = Part::Rise;
        // Counted now, while the hook's height still marks the end of the climb.
        Passed();
    } else if (t == "Sum") {
        part_ = Part::Settle;
        if (const game::CatchedFishes* haul = game::CatchedFishes::Existing())
            row_.fishCaught = haul->TotalCount();
        // The payout is the growth of the balance from here to Idle: 500 coins now and 740 then
        // give coinsEarned 240.
        balanceAtSum_ = Balance();
    } else if (t == "Idle") {
        row_.coinsEarned = Balance() - balanceAtSum_;
        running_ = false;
        finished_ = true;
    }
}

// Counts the active, uncaught fish of both lists whose height lies between the climb's start and
// the hook's present position. With bottomY_ at -40 and the hook at -5, a fish at -20 counts and
// one at -45 doesn't. Without a factory the count stays 0.
void CastMeter::Passed() {
    const game::FishFactory* factory = game::FishFactory::Instance();
    if (!factory) return;
    const float top = HookY();
    int passed = 0;
    for (const auto* list : {&factory->fishes, &factory->creazyFishes}) {
        for (const engine::Ref<game::Fish>& ref : *list) {
            const game::Fish* f = ref.get();
            if (!f || f->isCatched || !f->gameObject()->activeInHierarchy()) continue;
            const float y = f->transform()->position().y;
            if (y >= bottomY_ && y <= top) ++passed;
        }
    }
    row_.fishPassed = passed;
}

} // namespace balance
