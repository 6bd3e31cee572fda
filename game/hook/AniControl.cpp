#include "game/hook/AniControl.h"

#include "game/foundation/Debuger.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorClip.h"

#include <sstream>

namespace game {

void AniControl::Update() {
    // The text is only made while the developer log is on.
    if (!Debuger::EnableLog) return;
    engine::Animator* animator = Cached(animator_);
    const engine::AnimatorClip* clip = animator ? animator->GetCurrentClip(0) : nullptr;
    std::ostringstream text;
    text << "index == " << (clip ? clip->length : 0.0f);
    Debuger::Log(text.str());
}

} // namespace game
