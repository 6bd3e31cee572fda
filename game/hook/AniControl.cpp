#include "game/hook/AniControl.h"

#include "game/foundation/Debuger.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"

#include <string>

namespace game {

void AniControl::Update() {
    engine::Animator* animator = Cached(animator_);
    const engine::AnimatorClip* clip = animator ? animator->GetCurrentClip(0) : nullptr;
    Debuger::Log("index == " + std::to_string(clip ? clip->length : 0.0f));
}

} // namespace game
