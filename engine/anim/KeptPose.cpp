#include "engine/anim/KeptPose.h"

#include "engine/anim/AnimationState.h"

#include <cstring>
#include <functional>

namespace engine {

bool KeptPose::Read(const AnimationState& state, const Skeleton& skeleton, std::vector<Track>& out) {
    const std::vector<SkeletonClip>& own = skeleton.data().animations();
    const std::less<const SkeletonClip*> before;
    out.resize(static_cast<std::size_t>(state.trackCount()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // What Apply reads of a track: whether it poses at all, its animation and its time.
        const TrackEntry* e = state.GetCurrent(static_cast<int>(i));
        if (!e || e->delay > 0) {
            out[i] = {nullptr, 0, false};
            continue;
        }
        if (own.empty() || !e->animation || before(e->animation, own.data()) ||
            !before(e->animation, own.data() + own.size())) {
            return false;
        }
        // A loop's time is its track time wrapped: the same track time gives the same time.
        // Played once, the time is held at the end, so it is compared itself.
        const float time = e->loop ? e->trackTime : e->AnimationTime();
        uint32_t bits;
        // memcpy rather than std::bit_cast, which the web build's standard library lacks.
        std::memcpy(&bits, &time, sizeof bits);
        out[i] = {e->animation, bits, e->loop};
    }
    return true;
}

bool KeptPose::Unchanged(const Skeleton& skeleton) const {
    const std::vector<Bone>& bones = skeleton.bones();
    const std::vector<Slot>& slots = skeleton.slots();
    return bones.size() == bones_.size() && slots.size() == slots_.size() &&
           std::memcmp(bones.data(), bones_.data(), bones.size() * sizeof(Bone)) == 0 &&
           std::memcmp(slots.data(), slots_.data(), slots.size() * sizeof(Slot)) == 0;
}

void KeptPose::Pose(const AnimationState& state, Skeleton& skeleton) {
    const bool readable = Read(state, skeleton, now_);
    const bool same = readable && lastReadable_ && now_ == last_;
    if (same && kept_ && Unchanged(skeleton)) return;
    state.Apply(skeleton);
    kept_ = same;
    if (same) {
        // Copied as bytes, so the comparison sees exactly what the posing left.
        bones_.resize(skeleton.bones().size());
        slots_.resize(skeleton.slots().size());
        std::memcpy(bones_.data(), skeleton.bones().data(), bones_.size() * sizeof(Bone));
        std::memcpy(slots_.data(), skeleton.slots().data(), slots_.size() * sizeof(Slot));
    }
    last_.swap(now_);
    lastReadable_ = readable;
}

} // namespace engine
