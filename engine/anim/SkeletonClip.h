#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

/// One key of a timeline: a time and up to four values (an angle; x and y; a colour's
/// channels; an attachment name index in value 0, -1 for none).
struct ClipKey {
    float time = 0;
    std::array<float, 4> value{};
};

/// The keys of one property of one bone or slot, in rising time order.
struct ClipTimeline {
    enum class Kind { Rotate, Translate, Scale, Attachment, Color };
    Kind kind = Kind::Rotate;
    /// The bone (Rotate, Translate, Scale) or slot (Attachment, Color) it keys.
    int target = 0;
    std::vector<ClipKey> keys;

    /// The value at `time`: linear between keys, the first key's before it and the last's
    /// after it; stepped for attachments (the last key at or before `time`).
    std::array<float, 4> Evaluate(float time) const;
};

/// A named marker in an animation.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A named skeleton animation: timelines over a duration, plus event markers.
struct SkeletonClip {
    std::string name;
    /// Seconds.
    float duration = 0;
    std::vector<ClipTimeline> timelines;
    /// In rising time order.
    std::vector<ClipEvent> events;

    /// Sets every property this animation keys to its value at `time` (seconds, within
    /// 0..duration), replacing what was there; properties it does not key are left alone.
    void Apply(Skeleton& skeleton, float time) const;
};

} // namespace engine
