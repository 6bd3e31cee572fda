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

namespace {

// Byte for byte; an empty vector's data() may be null, which memcmp and memcpy must not get.
template <class T> bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

template <class T> void CopyBytes(std::vector<T>& to, const std::vector<T>& from) {
    to.resize(from.size());
    if (!from.empty()) std::memcpy(to.data(), from.data(), from.size() * sizeof(T));
}

} // namespace

bool KeptPose::Unchanged(const Skeleton& skeleton) const {
    return SameBytes(skeleton.bones(), bones_) && SameBytes(skeleton.slots(), slots_);
}

void KeptPose::Pose(const AnimationState& state, Skeleton& skeleton) {
    const bool readable = Read(state, skeleton, now_);
    const bool same = readable && lastReadable_ && now_ == last_;
    if (same && kept_ && Unchanged(skeleton)) return;
    state.Apply(skeleton);
    kept_ = same;
    if (same) {
        // Copied as bytes, so the comparison sees exactly what the posing left.
        CopyBytes(bones_, skeleton.bones());
        CopyBytes(slots_, skeleton.slots());
    }
    last_.swap(now_);
    lastReadable_ = readable;
}

} // namespace engine
