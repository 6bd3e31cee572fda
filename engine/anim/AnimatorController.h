#pragma once

#include "engine/anim/AnimatorClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A parameter transitions test.
struct AnimatorParameter {
    enum class Type { Trigger, Bool };
    std::string name;
    Type type = Type::Trigger;
    /// A bool's starting value.
    bool defaultValue = false;
};

/// One test of a transition: a trigger is set / a bool is true (`If`), or a bool is false
/// (`IfNot`).
struct AnimatorCondition {
    enum class Mode { If, IfNot };
    int parameter = 0;
    Mode mode = Mode::If;
};

/// A change of state, taken at once (no blending) when its conditions hold and, with an exit
/// time, once the state's normalised time has reached it. Triggers it tests are used up.
struct AnimatorTransition {
    /// The state it leaves, or -1 for any state.
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of `from` (1 = the end of its first pass).
    float exitTime = 1;
    /// Normalised time the target starts at.
    float offset = 0;
    /// From any state: may it restart the state it leads to.
    bool canTransitionToSelf = true;
};

/// A state: a clip played at a speed.
struct AnimatorStateDef {
    std::string name;
    const AnimatorClip* clip = nullptr;
    float speed = 1;
};

class AnimatorController;

/// Fluent setup of one transition (AnimatorController::AddTransition and friends).
class TransitionBuilder {
public:
    TransitionBuilder(AnimatorController& controller, std::size_t index)
        : controller_(&controller), index_(index) {}
    /// Needs the trigger set or the bool true.
    TransitionBuilder& When(std::string_view parameter);
    /// Needs the bool false.
    TransitionBuilder& WhenNot(std::string_view parameter);
    /// Waits for the normalised time `normalizedTime` of the state it leaves.
    TransitionBuilder& ExitTime(float normalizedTime);
    /// Starts the target at normalised time `normalizedTime`.
    TransitionBuilder& Offset(float normalizedTime);
    TransitionBuilder& CanTransitionToSelf(bool allowed);

private:
    AnimatorTransition& Get();
    AnimatorController* controller_;
    std::size_t index_;
};

/// States with their clips, parameters and transitions for Animators: the state machine,
/// built in code. One controller can be shared by many animators (not owned by them; it must
/// outlive them) or owned by one (Animator::EditController).
///
///     AnimatorController& c = animator->EditController();
///     c.AddClip("show", 0.3f).Scale("", {{0, {0.6f, 0.6f, 1}}, {0.3f, {1, 1, 1}}});
///     c.AddClip("hide", 0.3f).Scale("", {{0, {1, 1, 1}}, {0.3f, {0, 0, 1}}});
///     c.AddState("Show", "show");        // the first state is where it enters
///     c.AddState("Hide", "hide");
///     c.AddTrigger("Closs");
///     c.AddAnyStateTransition("Hide").When("Closs");
class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    /// A new clip owned by the controller (kept at a fixed address).
    AnimatorClip& AddClip(std::string name, float length, bool loop = false);
    /// Adds a state playing the clip `clipName` (none: an empty state of length 0). The
    /// first state added is the default one.
    AnimatorController& AddState(std::string name, std::string_view clipName = {}, float speed = 1);
    /// Makes `name` the state an animator enters at start and on every enable.
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorController& AddTrigger(std::string name);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    /// A transition from `from` to `to` (both state names, which must exist).
    TransitionBuilder AddTransition(std::string_view from, std::string_view to);
    /// A transition from whatever state is playing to `to`; these are tested first.
    TransitionBuilder AddAnyStateTransition(std::string_view to);

    /// Index of the state or parameter `name`, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// The clip `name`, or nullptr.
    const AnimatorClip* FindClip(std::string_view name) const;
    /// What was built, in the order it was added.
    const std::vector<AnimatorStateDef>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<std::unique_ptr<AnimatorClip>>& clips() const { return clips_; }
    /// Index of the state animators enter first.
    int defaultState() const { return defaultState_; }

private:
    friend class TransitionBuilder;
    TransitionBuilder Add(int from, std::string_view to);

    std::vector<std::unique_ptr<AnimatorClip>> clips_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

} // namespace engine
