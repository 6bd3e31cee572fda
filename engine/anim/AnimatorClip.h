#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

/// What a curve of an animator clip sets.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    /// Local rotation about z, degrees (x and y turns are kept).
    RotationZ,
    /// Channels of the target's SpriteRenderer colour.
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    /// Anything else: the curve's setter is called with the value.
    Custom,
};

/// A key of a curve: the value at a time (seconds); linear between keys.
struct CurveKey {
    float time = 0;
    float value = 0;
};

/// One animated property of the animator's object or a child of it.
struct AnimatorCurve {
    /// Path from the animator's object: "" for itself, "Panel/Title" for a grandchild.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    /// For Custom curves: sets the value on the target object.
    std::function<void(GameObject& target, float value)> setter;
    /// In rising time order.
    std::vector<CurveKey> keys;

    /// Linear between keys; the first key's value before it, the last's after it.
    float Evaluate(float time) const;
};

/// Something to call when playback passes a time of a clip.
struct AnimatorEvent {
    float time = 0;
    std::string name;
    std::function<void()> callback;
};

/// An animation for an Animator state: curves on properties of the object and its children,
/// a length, looping or not, and events. Built in code:
///
///     AnimatorClip& close = controller.AddClip("close", 0.3f);
///     close.Scale("", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}}).Alpha("Bg", {{0, 1}, {0.3f, 0}});
class AnimatorClip {
public:
    AnimatorClip(std::string name, float length, bool loop)
        : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    /// Seconds.
    float length = 0;
    /// Whether a state playing it wraps round (otherwise it holds its last pose).
    bool loop = false;
    std::vector<AnimatorCurve> curves;
    /// In rising time order.
    std::vector<AnimatorEvent> events;

    /// Adds a curve; keys are sorted by time.
    AnimatorClip& Curve(std::string path, AnimatedProperty property, std::vector<CurveKey> keys);
    /// A generic float property set through `setter`.
    AnimatorClip& Float(std::string path, std::function<void(GameObject&, float)> setter,
                        std::vector<CurveKey> keys);

    struct VectorKey {
        float time;
        Vector3 value;
    };
    struct ColorKey {
        float time;
        Color value;
    };
    /// Local position (all three axes).
    AnimatorClip& Position(std::string_view path, const std::vector<VectorKey>& keys);
    /// Local scale (all three axes).
    AnimatorClip& Scale(std::string_view path, const std::vector<VectorKey>& keys);
    /// Local rotation about z, degrees.
    AnimatorClip& RotationZ(std::string path, std::vector<CurveKey> keys);
    /// The SpriteRenderer's colour (all four channels).
    AnimatorClip& Tint(std::string_view path, const std::vector<ColorKey>& keys);
    /// The SpriteRenderer's alpha only.
    AnimatorClip& Alpha(std::string path, std::vector<CurveKey> keys);
    /// Calls `callback` when playback passes `time` seconds.
    AnimatorClip& Event(float time, std::function<void()> callback, std::string name = {});
};

} // namespace engine
