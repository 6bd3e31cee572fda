#pragma once

namespace engine {

class Scene;

/// The fixed steps of a frame, in the order they run.
enum class FramePhase {
    Input,       ///< pointer events collected, host callbacks delivered
    Triggers,    ///< new overlaps of trigger areas reported
    Start,       ///< one-time start calls
    Update,      ///< Update on every active, enabled component
    Routines,    ///< routines (next frame, seconds, conditions) and delayed calls
    Animation,   ///< animators and skeletons advance; completion notices
    LateUpdate,  ///< LateUpdate (camera follow, the haul)
    Render,      ///< the backend draws
    EndOfFrame,  ///< routines waiting for the end of the frame
    Cleanup,     ///< destroyed objects removed
};

/// A service that runs at one step of every frame (trigger detection, animation, drawing).
/// Not owned by the scene; it must outlive its registration.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void RunPhase(Scene& scene, FramePhase phase) = 0;
};

} // namespace engine
