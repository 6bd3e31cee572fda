#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

template <class T> bool InScene(const T* c, const Scene& scene) {
    return c->gameObject() && &c->gameObject()->scene() == &scene && c->isActiveAndEnabled();
}

} // namespace

void AnimationSystem::RunPhase(Scene& scene, FramePhase phase) {
    if (phase == FramePhase::Animation) Step(scene, Time::deltaTime, Time::unscaledDeltaTime);
}

void AnimationSystem::Step(Scene& scene, float scaledDt, float unscaledDt) {
    // Index loops over the count at the start: notices may create more (they start next
    // frame); nothing is removed before the end of the frame.
    const std::vector<SkeletonAnimation*>& skeletons = SkeletonAnimation::All();
    const std::size_t skeletonCount = skeletons.size();
    for (std::size_t i = 0; i < skeletonCount && i < skeletons.size(); ++i) {
        SkeletonAnimation* s = skeletons[i];
        if (InScene(s, scene)) s->Advance(scaledDt);
    }
    const std::vector<Animator*>& animators = Animator::All();
    const std::size_t animatorCount = animators.size();
    for (std::size_t i = 0; i < animatorCount && i < animators.size(); ++i) {
        Animator* a = animators[i];
        if (InScene(a, scene))
            a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? unscaledDt : scaledDt);
    }
}

} // namespace engine
