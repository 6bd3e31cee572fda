#pragma once

#include "engine/anim/AnimationState.h"
#include "engine/anim/KeptPose.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Bounds.h"
#include "engine/render/RenderComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Shows a skeleton on its object and plays its animations: the skeleton's space is the
/// object's local space (so the Transform moves, turns, scales and mirrors it).
///
/// Drawing: it is itself the renderer. Each frame it draws every slot that shows an
/// attachment, in slot order (back to front), as one sprite quad, inside its own sorting
/// layer and order like any other renderer; its material flash applies to all of them.
///
/// Time: AnimationSystem advances it at FramePhase::Animation by scaled time × timeScale
/// (while active and enabled), then poses the skeleton; completion notices fire there.
///
///     auto* ani = object->AddComponent<SkeletonAnimation>(SkeletonData::Load("Skeletons/angler"));
///     ani->animationState().AddCompleteListener([](const TrackEntry& e) { ... });
///     ani->SetAnimation(0, "changtai", true);
class SkeletonAnimation : public RenderComponent {
public:
    SkeletonAnimation() : SkeletonAnimation(nullptr) {}
    /// Shows `data` (not owned; loaded skeletons live for the run) in `skin`.
    explicit SkeletonAnimation(const SkeletonData* data, std::string skin = "default");
    ~SkeletonAnimation() override;

    /// What Initialize builds from; change it, then call Initialize(true).
    const SkeletonData* skeletonData = nullptr;
    /// The skin Initialize starts with.
    std::string initialSkinName = "default";
    /// Played on track 0 by Initialize when not empty.
    std::string startingAnimation;
    bool startingLoop = true;
    /// Speed factor of this skeleton's animations.
    float timeScale = 1;

    /// Builds the skeleton and a fresh animation state (listeners of the old one are
    /// dropped) and poses it. Without `overwrite` it does nothing once built. Runs on Awake
    /// when skeletonData is set.
    void Initialize(bool overwrite = false);
    /// Built and showing a skeleton.
    bool valid() const { return skeleton_ != nullptr; }

    /// Only while valid().
    Skeleton& skeleton() { return *skeleton_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    engine::AnimationState& animationState() { return *state_; }

    /// Shortcuts to the animation state (nullptr while not valid).
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    /// Switches the live skin; false (logged) when the skeleton has no such skin.
    bool SetSkin(std::string_view name);

    /// The bone `name` of the current skeleton, or nullptr. Valid until the next Initialize.
    Bone* FindBone(std::string_view name);
    /// The world position of the bone `name` through the object's Transform (the object's
    /// position when there is no such bone).
    Vector3 BonePosition(std::string_view name) const;

    /// Advances the animations by `dt` seconds of game time (times timeScale) and poses the
    /// skeleton; what the animation step does each frame.
    void Advance(float dt);
    /// Poses the skeleton from the state without advancing time (after changing tracks). Left
    /// out when the skeleton holds exactly the pose it would get (see KeptPose).
    void ApplyPose();

    /// The box around the drawn attachments in the skeleton's (the object's local) space.
    Bounds localBounds() const;
    /// The same in world space (axis-aligned around the transformed box).
    Bounds bounds() const;

    void Awake() override;
    void Draw(const RenderView& view, DrawList& out) const override;

    /// Every skeleton animation alive (the animation step's list).
    static const std::vector<SkeletonAnimation*>& All();
    /// Rises whenever a skeleton animation is made or destroyed (All() changes).
    static uint64_t registryVersion() { return registryVersion_; }

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<engine::AnimationState> state_;
    // A state replaced from inside its own notices lives until they are delivered.
    std::unique_ptr<engine::AnimationState> retired_;
    KeptPose kept_;
    std::size_t registryIndex_;
    static inline uint64_t registryVersion_ = 0;
};

} // namespace engine
