/*
 * Answers from the clip and trackTime; without a clip the duration is 0, so IsComplete is true for
 * any trackTime from 0 up.
 */
#include "engine/anim/TrackEntry.h"

#include "engine/anim/SkeletonClip.h"

#include <cmath>

namespace engine {

const std::string& TrackEntry::name() const {
    static const std::string none;
    return animation ? animation->name : none;
}

float TrackEntry::duration() const { return animation ? animation->duration : 0.0f; }

float TrackEntry::AnimationTime() const {
    const float d = duration();
    if (d <= 0) return 0;
    // A 2-second clip at trackTime 5 gives 1.
    if (loop) return std::fmod(trackTime, d);
    return trackTime < d ? trackTime : d;
}

bool TrackEntry::IsComplete() const { return trackTime >= duration(); }

} // namespace engine
