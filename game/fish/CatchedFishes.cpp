/*
 * Holds what the hook has taken this round: a list of fish, at most one bottle and at most one
 * boss. The catch methods fill it, and LateUpdate carries the haul along with the hook, or with
 * the player's hook position in the Sum state. ThrowOutAllFishes then hands the items to ThrowOut,
 * while prices stay readable until Clear. The references can turn null when an object goes away,
 * so they are tested before use.
 */
#include "game/fish/CatchedFishes.h"

#include "game/core/MainControl.h"
#include "game/data/PlayerData.h"
#include "game/fish/BottleItem.h"
#include "game/fish/CatchableBoss.h"
#include "game/fish/Fish.h"
#include "game/fish/ThrowOut.h"
#include "game/hook/Hook.h"
#include "game/hook/Player.h"

#include <algorithm>

namespace game {
namespace {

// What a thrown fish or bottle flies with: vertical speed, gravity, shrink and end heights.
constexpr float kThrowSpeed = 23;
constexpr float kThrowGravity = 20;
constexpr float kThrowShrinkHeight = 8;
constexpr float kThrowEndHeight = 4;

void Throw(Catchable& item, engine::Transform* target, float speed, float gravity, float shrink, float end) {
    item.gameObject()->AddComponent<ThrowOut>()->Init(target, speed, gravity, shrink, end);
}

// The state machine empties the round's one list (made on demand) as the Haul.
[[maybe_unused]] const bool kHaulInstalled = [] {
    Haul::Install([]() -> Haul* { return CatchedFishes::Instance(); });
    return true;
}();

} // namespace

engine::Transform* CatchedFishes::HookTr() { return Hook::HookTransform; }

bool CatchedFishes::IsCatchedGoldFish() const {
    return std::any_of(catchedFishes.begin(), catchedFishes.end(),
                       [](const engine::Ref<Fish>& f) { return f && f->IsGold(); });
}

int64_t CatchedFishes::SumEarnings() const {
    int64_t sum = 0;
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (f) sum += f->Price();
    }
    if (const CatchableBoss* boss = catchedBoss.get()) sum += boss->Price();
    return sum;
}

std::vector<int> CatchedFishes::UnlockFishes() const {
    std::vector<int> ids;
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (!f) continue;
        const int id = f->Id();
        // Keeps one entry per locked id: catching 7, 3, 7 with both locked returns 3, 7.
        if (!PlayerData::IsUnlockFish(id) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<FishPrice> CatchedFishes::AllFishPrices() const {
    std::vector<FishPrice> prices;
    prices.reserve(catchedFishes.size() + 10);
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (f) prices.push_back({f->Id(), f->Price()});
    }
    std::sort(prices.begin(), prices.end(),
              [](const FishPrice& a, const FishPrice& b) { return a.id - b.id < 0; });
    if (const CatchableBoss* boss = catchedBoss.get()) {
        // A boss priced 1000 becomes ten entries of 100. They are added after the sort, so they
        // close the list whatever the boss's id.
        for (int i = 0; i < 10; ++i) prices.push_back({boss->Id(), boss->Price() / 10});
    }
    return prices;
}

void CatchedFishes::Init() {
    SingletonManager<CatchedFishes>::Init();
    // Only the instance the manager kept registers as the Haul; a duplicate does not replace it.
    if (Existing() == this) Haul::Register(this, this);
}

void CatchedFishes::CatchFish(Fish* fish) {
    fish->Catched();
    catchedFishes.push_back(fish);
    // Fish caught in the Creazy state join the haul and its earnings but are left out of this
    // count.
    if (MainControl::Instance().gameState() != GameState::Creazy) NormalCount += 1;
}

void CatchedFishes::CatchedBottle(BottleItem* bottleItem) {
    catchedBottle = bottleItem;
    bottleItem->Catched();
}

void CatchedFishes::CatchBoss(CatchableBoss* boss) {
    catchedBoss = boss;
    // The qualified call bypasses virtual dispatch, so an override of Catched in the boss's own
    // class does not run here.
    boss->Catchable::Catched();
}

// Loses the fish only: bottle, boss and NormalCount stay as they are. Once off the list, the fish
// are no longer moved by LateUpdate.
void CatchedFishes::Escape() {
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (f) f->Shrink();
    }
    catchedFishes.clear();
}

void CatchedFishes::ThrowOutAllFishes() {
    // Stops LateUpdate from pulling the items back to the hook position in the Sum state while
    // ThrowOut moves them.
    isThrowFishes = true;
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (f) Throw(*f, f->FishTransform(), kThrowSpeed, kThrowGravity, kThrowShrinkHeight, kThrowEndHeight);
    }
    if (BottleItem* bottle = catchedBottle.get()) {
        Throw(*bottle, bottle->FishTransform(), kThrowSpeed, kThrowGravity, kThrowShrinkHeight,
              kThrowEndHeight);
    }
    if (CatchableBoss* boss = catchedBoss.get()) {
        Throw(*boss, boss->FishTransform(), boss->ThrowOoutSpeed(), boss->Gravity(), boss->ShrinkedHeight(),
              boss->EndHeight());
    }
}

// Drops the references without releasing or hiding the objects. Resetting isThrowFishes lets the
// next haul be carried in the Sum state again.
void CatchedFishes::Clear() {
    isThrowFishes = false;
    catchedFishes.clear();
    NormalCount = 0;
    catchedBottle.reset();
    catchedBoss.reset();
}

void CatchedFishes::LateUpdate() {
    if (MainControl::Instance().gameState() == GameState::Sum) {
        if (isThrowFishes) return;
        Player* player = Player::Instance();
        if (!player) return;
        const engine::Vector3 pos = player->HookPos();
        for (const engine::Ref<Fish>& f : catchedFishes) {
            if (f) f->SetPos(pos);
        }
        if (BottleItem* bottle = catchedBottle.get()) bottle->SetPos(pos);
        if (CatchableBoss* boss = catchedBoss.get()) boss->SetPos(pos);
        return;
    }
    engine::Transform* hook = HookTr();
    if (!hook) return;
    const engine::Vector3 pos = hook->position();
    for (const engine::Ref<Fish>& f : catchedFishes) {
        if (f) f->SetPos(pos);
    }
    if (BottleItem* bottle = catchedBottle.get()) bottle->SetPos(pos);
    // Outside the Sum state the boss is moved through its transform, so an override of SetPos
    // takes no part; in Sum it goes through SetPos.
    if (CatchableBoss* boss = catchedBoss.get()) boss->transform()->SetPosition(pos);
}

} // namespace game
