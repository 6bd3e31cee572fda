/*
 * Starts the idle animation at the end of the first frame and lets each completed animation choose
 * the next one in OnComplete(). Update() feeds the meal timer read there and keeps the cat on the
 * player's root.
 */
#include "game/hook/Cat.h"

#include "game/hook/Player.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Cat::Start() { StartRoutine(StartUp()); }

engine::Routine Cat::StartUp() {
    co_await engine::EndOfFrame{};
    engine::SkeletonAnimation* ani = catAni.get();
    if (!ani || !ani->valid()) co_return;
    ani->SetAnimation(0, "idle", true);
    ani->animationState().AddCompleteListener([this](const engine::TrackEntry& e) { OnComplete(e); });
}

void Cat::Update() {
    lastEatIntervar += engine::Time::deltaTime;
    if (Player* player = Player::Instance()) transform()->SetPosition(player->RootPos());
}

void Cat::OnComplete(const engine::TrackEntry& entry) {
    engine::SkeletonAnimation* ani = catAni.get();
    if (!ani) return;
    if (entry.name() == "idle") {
        // Tested only as an idle loop ends: with eatIntervar 10 and loops ending at 9 and 12
        // seconds, the meal starts at 12.
        if (lastEatIntervar > eatIntervar) {
            lastEatIntervar = 0;
            ani->SetAnimation(0, "idle2", false);
        } else {
            ani->SetAnimation(0, "idle", true);
        }
    } else if (entry.name() == "idle2") {
        ani->SetAnimation(0, "idle", true);
    }
}

} // namespace game
