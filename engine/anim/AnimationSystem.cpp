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

bool AnimationSystem::Members::Hold(const Scene& s, uint64_t registryVersion) const {
    return found && scene == &s && activity == Component::activityChanges() && registry == registryVersion;
}

template <class T, class Advance>
void AnimationSystem::StepAll(Scene& scene, Members& members, Advance advance) {
    // Index loops over the count at the start: notices may create more (they start next
    // frame); nothing is removed before the end of the frame.
    const std::vector<T*>& all = T::All();
    const std::size_t count = all.size();
    if (depth_ > 1) {
        for (std::size_t i = 0; i < count && i < all.size(); ++i) {
            if (InScene(all[i], scene)) advance(all[i]);
        }
        return;
    }
    if (!members.Hold(scene, T::registryVersion())) {
        members.at.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (InScene(all[i], scene)) members.at.push_back(static_cast<uint32_t>(i));
        }
        members.scene = &scene;
        members.activity = Component::activityChanges();
        members.registry = T::registryVersion();
        members.found = true;
    }
    // While nothing that decides who takes part has changed, the members are exactly those a
    // walk over every one would advance.
    std::size_t next = 0;
    bool holding = true;
    for (const uint32_t i : members.at) {
        if (!members.Hold(scene, T::registryVersion())) {
            holding = false;
            break;
        }
        advance(all[i]);
        next = i + 1;
    }
    if (holding && members.Hold(scene, T::registryVersion())) return;
    // Something changed on the way: on over every one after the last advanced.
    for (std::size_t i = next; i < count && i < all.size(); ++i) {
        if (InScene(all[i], scene)) advance(all[i]);
    }
}

void AnimationSystem::RunPhase(Scene& scene, FramePhase phase) {
    if (phase == FramePhase::Animation) Step(scene, Time::deltaTime, Time::unscaledDeltaTime);
}

void AnimationSystem::Step(Scene& scene, float scaledDt, float unscaledDt) {
    ++depth_;
    StepAll<SkeletonAnimation>(scene, skeletons_, [&](SkeletonAnimation* s) { s->Advance(scaledDt); });
    StepAll<Animator>(scene, animators_, [&](Animator* a) {
        a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? unscaledDt : scaledDt);
    });
    --depth_;
}

} // namespace engine
