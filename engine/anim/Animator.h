#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteRenderer;

/// What an animator is playing on a layer (there is one layer, 0).
struct AnimatorStateInfo {
    /// The state's name ("" without a controller).
    std::string_view name;
    /// Seconds into the state over its length; grows past 1 (one per pass) while it stays.
    float normalizedTime = 0;
    /// The state's length in seconds at its own speed (its clip's length / the state's speed).
    float length = 0;
    /// The state's speed times the animator's.
    float speed = 1;
    bool loop = false;

    /// Whether the state is `stateName` ("Open", or with the layer, "Base Layer.Open").
    bool IsName(std::string_view stateName) const;
};

/// Plays the states of an AnimatorController on its object: one state at a time, changing
/// at once (no blending) when a transition's conditions hold, keying properties of the
/// object and its children every frame. Advanced by AnimationSystem at FramePhase::Animation
/// by scaled time (or real time with UpdateMode::UnscaledTime) × speed.
///
/// On every enable it starts again from the default state with the parameters at their
/// defaults (unless keepAnimatorStateOnDisable). Properties only other states key keep the
/// value they were last given.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    /// Play's "keep the time if this state is already playing".
    static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();

    Animator();
    /// Plays `shared` (not owned; it must outlive this animator).
    explicit Animator(const AnimatorController* shared);
    ~Animator() override;

    UpdateMode updateMode = UpdateMode::Normal;
    /// Speed factor of every state.
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;

    /// This animator's own controller, made empty on first use (replacing a shared one).
    AnimatorController& EditController();
    /// Plays a shared controller (not owned), starting from its default state.
    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_; }

    /// Sets a trigger; it stays set until a transition uses it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Switches to `stateName` at once at `normalizedTime` (0..1 of its length; kKeepTime
    /// restarts a different state at 0 and leaves a playing one alone) and poses it; time
    /// runs on from the next animation step. `layer` must be 0 or -1.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The clip of the state playing on `layer`, or nullptr.
    const AnimatorClip* GetCurrentClip(int layer = 0) const;
    /// The length in seconds of the controller's clip `clipName`, or 0 when it has none.
    float GetClipLength(std::string_view clipName) const;
    bool HasState(int layer, std::string_view stateName) const;
    /// No blending here: never in a transition.
    bool IsInTransition(int /*layer*/) const { return false; }
    /// Back to the default state and default parameters (entered at the next step).
    void Rebind();

    /// Called with every event a playing clip passes (after the event's own callback).
    int AddEventListener(std::function<void(const AnimatorEvent&)> listener);
    void RemoveEventListener(int id);

    /// One step of `dt` seconds: time, events, the pose, then at most one transition (whose
    /// target is posed at its start). The step right after entering the default state or a
    /// Play shows that time and does not advance.
    void Advance(float dt);

    void OnEnable() override;

    /// Every animator alive (the animation step's list).
    static const std::vector<Animator*>& All();
    /// Rises whenever an animator is made or destroyed (All() changes).
    static uint64_t registryVersion() { return registryVersion_; }

private:
    struct Binding {
        Ref<GameObject> target;
        Ref<SpriteRenderer> sprite;
    };

    const AnimatorStateDef* CurrentState() const;
    float StateLength(const AnimatorStateDef& state) const;
    void SyncParameters();
    int Parameter(std::string_view name, const char* what) const;
    void Enter(int state, float normalizedTime);
    void EnsureEntered();
    bool TryTransition();
    bool Holds(const AnimatorTransition& t) const;
    void FireEvents(float from, float to);
    void ApplyPose();

    const AnimatorController* controller_ = nullptr;
    std::unique_ptr<AnimatorController> owned_;
    std::vector<char> values_;
    std::vector<Binding> bindings_;
    std::vector<std::pair<int, std::function<void(const AnimatorEvent&)>>> listeners_;
    int nextListener_ = 1;
    int current_ = -1;
    float time_ = 0;
    bool holdTime_ = false;
    bool bound_ = false;
    uint32_t generation_ = 0;
    std::size_t registryIndex_;
    static inline uint64_t registryVersion_ = 0;
};

} // namespace engine
