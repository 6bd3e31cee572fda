/*
 * Samples keyed timelines at a moment in time and writes the results onto a live skeleton. Apply
 * walks the timelines in stored order and asks Evaluate for each value. Rotation and translation
 * are added to the bone's setup pose and scale multiplies it, while attachment and colour replace
 * the slot's own, so applying the same time twice changes nothing further.
 */
#include "engine/anim/SkeletonClip.h"

#include "engine/anim/Skeleton.h"

#include <algorithm>

namespace engine {

std::array<float, 4> ClipTimeline::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    // Together with the check above, this leaves upper_bound a key strictly after `time`, so
    // `next` can be dereferenced.
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it exists since time > keys[0].time.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    // Attachment values are name indices, so a blend of 2 and 5 would pick an unrelated picture.
    if (kind == Kind::Attachment) return a.value;
    const float span = b.time - a.time;
    // Keys of 10 at 1 s and 30 at 3 s, sampled at 1.5 s: f is 0.25 and the result 15.
    const float f = span > 0 ? (time - a.time) / span : 1.0f;
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
    return out;
}

void SkeletonClip::Apply(Skeleton& skeleton, float time) const {
    for (const ClipTimeline& t : timelines) {
        if (t.keys.empty()) continue;
        const std::size_t target = static_cast<std::size_t>(t.target);
        switch (t.kind) {
        case ClipTimeline::Kind::Rotate: {
            Bone& bone = skeleton.bones()[target];
            bone.rotation = bone.data->rotation + t.Evaluate(time)[0];
            break;
        }
        case ClipTimeline::Kind::Translate: {
            Bone& bone = skeleton.bones()[target];
            const auto v = t.Evaluate(time);
            bone.x = bone.data->x + v[0];
            bone.y = bone.data->y + v[1];
            break;
        }
        case ClipTimeline::Kind::Scale: {
            Bone& bone = skeleton.bones()[target];
            const auto v = t.Evaluate(time);
            bone.scaleX = bone.data->scaleX * v[0];
            bone.scaleY = bone.data->scaleY * v[1];
            break;
        }
        case ClipTimeline::Kind::Attachment:
            // Before its first key the slot keeps what it had.
            if (time < t.keys.front().time) break;
            skeleton.SetAttachment(t.target, static_cast<int>(t.Evaluate(time)[0]));
            break;
        case ClipTimeline::Kind::Color: {
            const auto v = t.Evaluate(time);
            skeleton.slots()[target].color = {v[0], v[1], v[2], v[3]};
            break;
        }
        }
    }
}

} // namespace engine
