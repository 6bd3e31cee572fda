#pragma once

#include "engine/core/FrameSystem.h"

#include <cstdint>
#include <vector>

namespace engine {

class Scene;

/// Advances every active, enabled skeleton animation and animator of the scene at
/// FramePhase::Animation: skeletons by scaled time (Time::deltaTime), animators by scaled or
/// real time as each asks. Their completion notices and animation events fire here.
///
/// Which of them take part is kept between frames while no component's activity changed
/// (Component::activityChanges) and none was made or destroyed, so the step goes only to
/// those; a change in the middle of the step (a notice enabling another) makes it look at
/// every one after the last it advanced, as a walk over all of them would.
///
///     AnimationSystem animation;   // must outlive its registration
///     scene.AddSystem(FramePhase::Animation, &animation);
class AnimationSystem final : public FrameSystem {
public:
    void RunPhase(Scene& scene, FramePhase phase) override;
    /// What RunPhase does: one step of `scaledDt` game seconds and `unscaledDt` real seconds.
    void Step(Scene& scene, float scaledDt, float unscaledDt);

private:
    // The places in a kind's All() of the members taking part, and what they were found by.
    struct Members {
        std::vector<uint32_t> at;
        const Scene* scene = nullptr;
        uint64_t activity = 0;
        uint64_t registry = 0;
        bool found = false;
        bool Hold(const Scene& s, uint64_t registryVersion) const;
    };
    template <class T, class Advance> void StepAll(Scene& scene, Members& members, Advance advance);

    Members skeletons_;
    Members animators_;
    // A step started from inside a step (a notice) walks every one, leaving the lists alone.
    int depth_ = 0;
};

} // namespace engine
