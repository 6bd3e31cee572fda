/*
 * Builds the state machine as flat lists that refer to each other by index or pointer. Names are
 * resolved during the call that uses them, so clips must be added before their states, and states
 * and parameters before the transitions that name them. A name that isn't found is logged and
 * building carries on. Adding a transition returns a builder that edits the stored entry in place.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/log/Log.h"

namespace engine {

// Looks the entry up afresh on each call, because adding another transition can reallocate the
// vector and would leave a stored reference dangling.
AnimatorTransition& TransitionBuilder::Get() { return controller_->transitions_[index_]; }

TransitionBuilder& TransitionBuilder::When(std::string_view parameter) {
    const int p = controller_->FindParameter(parameter);
    if (p < 0) {
        Log::Error("Animator transition: no parameter \"" + std::string(parameter) + "\"");
        return *this;
    }
    Get().conditions.push_back({p, AnimatorCondition::Mode::If});
    return *this;
}

TransitionBuilder& TransitionBuilder::WhenNot(std::string_view parameter) {
    const int p = controller_->FindParameter(parameter);
    // The negative index must be ruled out before it is cast and used. A trigger ends in the same
    // error, as only bools can be tested for false.
    if (p < 0 ||
        controller_->parameters_[static_cast<std::size_t>(p)].type != AnimatorParameter::Type::Bool) {
        Log::Error("Animator transition: no bool parameter \"" + std::string(parameter) + "\"");
        return *this;
    }
    Get().conditions.push_back({p, AnimatorCondition::Mode::IfNot});
    return *this;
}

TransitionBuilder& TransitionBuilder::ExitTime(float normalizedTime) {
    Get().hasExitTime = true;
    Get().exitTime = normalizedTime;
    return *this;
}

TransitionBuilder& TransitionBuilder::Offset(float normalizedTime) {
    Get().offset = normalizedTime;
    return *this;
}

TransitionBuilder& TransitionBuilder::CanTransitionToSelf(bool allowed) {
    Get().canTransitionToSelf = allowed;
    return *this;
}

AnimatorClip& AnimatorController::AddClip(std::string name, float length, bool loop) {
    // States keep raw pointers to clips. With each clip in its own allocation, growth of the
    // vector moves only the owning pointers.
    clips_.push_back(std::make_unique<AnimatorClip>(std::move(name), length, loop));
    return *clips_.back();
}

AnimatorController& AnimatorController::AddState(std::string name, std::string_view clipName, float speed) {
    const AnimatorClip* clip = nullptr;
    if (!clipName.empty()) {
        clip = FindClip(clipName);
        // Uses the name before it is moved from below. The state is still added, with no clip.
        if (!clip) Log::Error("Animator state " + name + ": no clip \"" + std::string(clipName) + "\"");
    }
    states_.push_back({std::move(name), clip, speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int s = FindState(name);
    if (s < 0) {
        Log::Error("Animator: no state \"" + std::string(name) + "\" to start in");
    } else {
        // Reached only for a known name, so a failed call keeps the earlier default, which is
        // index 0 at first.
        defaultState_ = s;
    }
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    parameters_.push_back({std::move(name), AnimatorParameter::Type::Trigger, false});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), AnimatorParameter::Type::Bool, defaultValue});
    return *this;
}

TransitionBuilder AnimatorController::Add(int from, std::string_view to) {
    AnimatorTransition t;
    t.from = from;
    t.to = FindState(to);
    if (t.to < 0) Log::Error("Animator transition: no state \"" + std::string(to) + "\"");
    // Stored even when the target is unknown, because the returned builder needs an entry to write
    // to.
    transitions_.push_back(t);
    return {*this, transitions_.size() - 1};
}

TransitionBuilder AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    const int f = FindState(from);
    // FindState's -1 can't be passed on as it is: in a transition's from it means any state, so a
    // misspelt name would make the transition apply everywhere.
    if (f < 0) Log::Error("Animator transition: no state \"" + std::string(from) + "\"");
    // A transition from an unknown state can never be taken; -2 marks it so.
    return Add(f < 0 ? -2 : f, to);
}

TransitionBuilder AnimatorController::AddAnyStateTransition(std::string_view to) { return Add(-1, to); }

// The first match wins, so a later state with the same name can't be reached by name.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorClip* AnimatorController::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c->name == name) return c.get();
    }
    return nullptr;
}

} // namespace engine
