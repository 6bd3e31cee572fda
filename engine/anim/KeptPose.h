#pragma once

#include "engine/anim/Skeleton.h"

#include <cstdint>
#include <vector>

namespace engine {

class AnimationState;
struct SkeletonClip;

/// Poses a skeleton from its animation state, leaving the posing out while it would change
/// nothing. Posing (AnimationState::Apply) writes every bone and slot from the setup pose
/// and the applied tracks' animations and times alone; so when those are what they were at
/// the last posing and the skeleton still holds, byte for byte, what that posing left,
/// posing again would write the same values over them. A pose is kept once two posings in a
/// row had the same tracks (an animation held at its end, a track at rest); a looping
/// animation that runs on is posed every time at no extra cost. Animations made outside the
/// skeleton's description (their owner may change one between frames) are never kept.
class KeptPose {
public:
    /// What AnimationState::Apply(skeleton) does, left out when it would change nothing.
    void Pose(const AnimationState& state, Skeleton& skeleton);

private:
    struct Track {
        const SkeletonClip* clip; ///< nullptr for a track posing nothing
        uint32_t timeBits;        ///< what decides the animation time, bit for bit
        bool loop;
        bool operator==(const Track&) const = default;
    };
    // Reads the tracks into last_, clearing `same` where they differ from what was there;
    // false when they cannot be kept (an animation from outside the description).
    bool Read(const AnimationState& state, const Skeleton& skeleton, bool& same);
    bool Unchanged(const Skeleton& skeleton) const;

    std::vector<Track> last_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    bool lastReadable_ = false;
    bool kept_ = false;
};

} // namespace engine
