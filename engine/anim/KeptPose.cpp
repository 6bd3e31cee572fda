#include "engine/anim/KeptPose.h"

#include "engine/anim/AnimationState.h"

#include <cstring>
#include <functional>

namespace engine {

bool KeptPose::Read(const AnimationState& state, const Skeleton& skeleton, bool& same) {
    const std::vector<SkeletonClip>& own = skeleton.data().animations();
    const std::less<const SkeletonClip*> before;
    const auto count = static_cast<std::size_t>(state.trackCount());
    same = same && last_.size() == count;
    last_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // What Apply reads of a track: whether it poses at all, its animation and its time.
        const TrackEntry* e = state.GetCurrent(static_cast<int>(i));
        Track now{nullptr, 0, false};
        if (e && !(e->delay > 0)) {
            if (own.empty() || !e->animation || before(e->animation, own.data()) ||
                !before(e->animation, own.data() + own.size())) {
                return false;
            }
            // A loop's time is its track time wrapped: the same track time gives the same
            // time. Played once, the time is held at the end, so it is compared itself.
            const float time = e->loop ? e->trackTime : e->AnimationTime();
            // memcpy rather than std::bit_cast, which the web build's standard library lacks.
            std::memcpy(&now.timeBits, &time, sizeof now.timeBits);
            now.clip = e->animation;
            now.loop = e->loop;
        }
        same = same && now == last_[i];
        last_[i] = now;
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
    // The tracks as they are now replace the last posing's, saying whether they are the same.
    bool same = lastReadable_;
    const bool readable = Read(state, skeleton, same);
    same = same && readable;
    if (same && kept_ && Unchanged(skeleton)) return;
    state.Apply(skeleton);
    kept_ = same;
    if (same) {
        // Copied as bytes, so the comparison sees exactly what the posing left.
        CopyBytes(bones_, skeleton.bones());
        CopyBytes(slots_, skeleton.slots());
    }
    lastReadable_ = readable;
}

} // namespace engine
