#pragma once

#include "engine/core/FrameSystem.h"

namespace engine {

/// Advances every active, enabled skeleton animation and animator of the scene at
/// FramePhase::Animation: skeletons by scaled time (Time::deltaTime), animators by scaled or
/// real time as each asks. Their completion notices and animation events fire here.
///
///     AnimationSystem animation;   // must outlive its registration
///     scene.AddSystem(FramePhase::Animation, &animation);
class AnimationSystem final : public FrameSystem {
public:
    void RunPhase(Scene& scene, FramePhase phase) override;
    /// What RunPhase does: one step of `scaledDt` game seconds and `unscaledDt` real seconds.
    void Step(Scene& scene, float scaledDt, float unscaledDt);
};

} // namespace engine
