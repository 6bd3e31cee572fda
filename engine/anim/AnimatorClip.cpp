/*
 * Builds clips from curves of single floats and samples those curves. The vector and colour
 * helpers split their keys into one list per component and pass each to Curve, which sorts it and
 * appends a new curve. Evaluate depends on that sorting for its binary search. Events are kept in
 * time order in the same way, and the builders return the clip so that calls can be chained.
 */
#include "engine/anim/AnimatorClip.h"

#include <algorithm>

namespace engine {

float AnimatorCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two returns above leave a time strictly between the first and last keys, so the search
    // can't give begin() or end() and both neighbours exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    // Keys {0, 1} and {0.3, 0} at time 0.15 give 1 + (0 - 1) * 0.15 / 0.3 = 0.5.
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

AnimatorClip& AnimatorClip::Curve(std::string path, AnimatedProperty property, std::vector<CurveKey> keys) {
    // Stable, so keys with equal times stay in the order given. That allows a jump: with {1, 5},
    // {1, 9} in mid-curve, values run towards 5 before time 1 and start from 9 at time 1.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Appends even when the clip already has a curve for this path and property; nothing is merged
    // or replaced.
    curves.push_back({std::move(path), property, nullptr, std::move(keys)});
    return *this;
}

AnimatorClip& AnimatorClip::Float(std::string path, std::function<void(GameObject&, float)> setter,
                                  std::vector<CurveKey> keys) {
    Curve(std::move(path), AnimatedProperty::Custom, std::move(keys));
    // Curve has just appended the new curve with an empty setter, so back() is the one to
    // complete.
    curves.back().setter = std::move(setter);
    return *this;
}

AnimatorClip& AnimatorClip::Position(std::string_view path, const std::vector<VectorKey>& keys) {
    std::vector<CurveKey> x, y, z;
    for (const VectorKey& k : keys) {
        x.push_back({k.time, k.value.x});
        y.push_back({k.time, k.value.y});
        z.push_back({k.time, k.value.z});
    }
    Curve(std::string(path), AnimatedProperty::LocalPositionX, std::move(x));
    Curve(std::string(path), AnimatedProperty::LocalPositionY, std::move(y));
    return Curve(std::string(path), AnimatedProperty::LocalPositionZ, std::move(z));
}

AnimatorClip& AnimatorClip::Scale(std::string_view path, const std::vector<VectorKey>& keys) {
    std::vector<CurveKey> x, y, z;
    for (const VectorKey& k : keys) {
        x.push_back({k.time, k.value.x});
        y.push_back({k.time, k.value.y});
        z.push_back({k.time, k.value.z});
    }
    Curve(std::string(path), AnimatedProperty::LocalScaleX, std::move(x));
    Curve(std::string(path), AnimatedProperty::LocalScaleY, std::move(y));
    return Curve(std::string(path), AnimatedProperty::LocalScaleZ, std::move(z));
}

AnimatorClip& AnimatorClip::RotationZ(std::string path, std::vector<CurveKey> keys) {
    return Curve(std::move(path), AnimatedProperty::RotationZ, std::move(keys));
}

AnimatorClip& AnimatorClip::Tint(std::string_view path, const std::vector<ColorKey>& keys) {
    std::vector<CurveKey> r, g, b, a;
    for (const ColorKey& k : keys) {
        r.push_back({k.time, k.value.r});
        g.push_back({k.time, k.value.g});
        b.push_back({k.time, k.value.b});
        a.push_back({k.time, k.value.a});
    }
    Curve(std::string(path), AnimatedProperty::ColorR, std::move(r));
    Curve(std::string(path), AnimatedProperty::ColorG, std::move(g));
    Curve(std::string(path), AnimatedProperty::ColorB, std::move(b));
    return Curve(std::string(path), AnimatedProperty::ColorA, std::move(a));
}

AnimatorClip& AnimatorClip::Alpha(std::string path, std::vector<CurveKey> keys) {
    return Curve(std::move(path), AnimatedProperty::ColorA, std::move(keys));
}

AnimatorClip& AnimatorClip::Event(float time, std::function<void()> callback, std::string name) {
    AnimatorEvent e{time, std::move(name), std::move(callback)};
    // Finds the place after events of the same time, so these keep the order they were added in.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimatorEvent& ev) { return t < ev.time; });
    events.insert(at, std::move(e));
    return *this;
}

} // namespace engine
