/*
 * Runs a clip-driven state machine on a game object: a step moves the clock, fires the events it
 * passed, writes curve values to their targets and then may switch state. Parameter setters merely
 * store values, which wait for the transition test in Advance. Those values are kept by index
 * alongside the controller's parameters, and curve targets by index alongside the playing clip's
 * curves. A generation counter rises on state entry and on rebind, so a step can tell that an
 * event callback changed the state under it. Live animators also sit in a shared list that
 * AnimationSystem walks.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

namespace {

// Built on first use, so an animator constructed during static initialisation still finds it
// ready.
std::vector<Animator*>& Registry() {
    static std::vector<Animator*> all;
    return all;
}

constexpr std::string_view kLayerPrefix = "Base Layer.";

// A state without a clip lasts one second, so exit times still mean something.
constexpr float kEmptyStateLength = 1;

} // namespace

// The length is compared first, so a name that merely ends like the state's cannot match: for
// "Open" the long form must have 11 + 4 = 15 characters.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (stateName == name) return true;
    return stateName.size() == kLayerPrefix.size() + name.size() && stateName.starts_with(kLayerPrefix) &&
           stateName.substr(kLayerPrefix.size()) == name;
}

// The index is read before the push, so it is the slot this animator is about to take. The version
// bump makes AnimationSystem rebuild its saved positions.
Animator::Animator() : registryIndex_(Registry().size()) {
    Registry().push_back(this);
    ++registryVersion_;
}

Animator::Animator(const AnimatorController* shared) : Animator() { SetController(shared); }

// Removes in constant time by moving the last animator into this slot and correcting its index. If
// this one is last, it just writes to itself before the pop. The list's order can change, so
// positions saved under the old version must not be used.
Animator::~Animator() {
    std::vector<Animator*>& all = Registry();
    Animator* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
    ++registryVersion_;
}

const std::vector<Animator*>& Animator::All() { return Registry(); }

AnimatorController& Animator::EditController() {
    if (!owned_) {
        owned_ = std::make_unique<AnimatorController>();
        // owned_ is already set here, so SetController sees its own controller and does not free
        // it.
        SetController(owned_.get());
    }
    return *owned_;
}

// Switching to another controller, or to nullptr, frees the owned one, so references from
// EditController end there. Passing the owned controller again keeps it and just restarts.
void Animator::SetController(const AnimatorController* controller) {
    if (owned_ && controller != owned_.get()) owned_.reset();
    controller_ = controller;
    Rebind();
}

// Leaves no state entered: current_ = -1 makes EnsureEntered pick the default state at the next
// Advance or successful Play. Raising the generation also stops an event pass that is under way.
void Animator::Rebind() {
    values_.clear();
    SyncParameters();
    current_ = -1;
    time_ = 0;
    bindings_.clear();
    bound_ = false;
    ++generation_;
}

void Animator::SyncParameters() {
    // Parameters may be added to an owned controller after the animator was made.
    if (!controller_) return;
    // Appends just the missing tail, so values already set survive: with 2 values and 3
    // parameters, only parameter 2 takes its default.
    const auto& params = controller_->parameters();
    while (values_.size() < params.size()) values_.push_back(params[values_.size()].defaultValue ? 1 : 0);
}

// Looks up by name alone; `what` just words the warning. Returns -1 when the name or the
// controller is missing, and callers must test for that before indexing.
int Animator::Parameter(std::string_view name, const char* what) const {
    const int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0) {
        Log::Warning(std::string("Animator on ") + (gameObject() ? this->name() : std::string("?")) + ": " +
                     what + " parameter '" + std::string(name) + "' does not exist.");
    }
    return p;
}

void Animator::SetTrigger(std::string_view name) {
    // Must come before the write, since a parameter added since the last sync has an index past
    // the end of values_.
    SyncParameters();
    if (const int p = Parameter(name, "trigger"); p >= 0) values_[static_cast<std::size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    SyncParameters();
    if (const int p = Parameter(name, "trigger"); p >= 0) values_[static_cast<std::size_t>(p)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    SyncParameters();
    if (const int p = Parameter(name, "bool"); p >= 0) values_[static_cast<std::size_t>(p)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, "bool");
    if (p < 0) return false;
    const auto i = static_cast<std::size_t>(p);
    // A const method cannot sync, so a parameter with no stored value yet reports its default.
    return i < values_.size() ? values_[i] != 0 : controller_->parameters()[i].defaultValue;
}

// Before any state is entered this answers with the default state, so queries made right after a
// rebind still describe what will play.
const AnimatorStateDef* Animator::CurrentState() const {
    if (!controller_ || controller_->states().empty()) return nullptr;
    const int s = current_ >= 0 ? current_ : controller_->defaultState();
    return &controller_->states()[static_cast<std::size_t>(s)];
}

float Animator::StateLength(const AnimatorStateDef& state) const {
    return state.clip ? state.clip->length : kEmptyStateLength;
}

void Animator::Enter(int state, float normalizedTime) {
    // Has to be worked out before current_ is overwritten. bound_ is part of the test because a
    // rebind drops the targets.
    const bool same = state == current_ && bound_;
    current_ = state;
    const AnimatorStateDef& def = controller_->states()[static_cast<std::size_t>(state)];
    // time_ is in clip seconds, not normalized: entering a 2 second clip at 0.5 sets it to 1.
    time_ = normalizedTime * StateLength(def);
    ++generation_;
    // Re-entering the state playing (a scrubbed animation played every frame) keeps its targets.
    if (same) return;
    bound_ = true;
    bindings_.clear();
    if (!def.clip) return;
    Transform* self = transform();
    for (const AnimatorCurve& curve : def.clip->curves) {
        Transform* t = curve.path.empty() ? self : self->Find(curve.path.c_str());
        Binding b;
        if (t) {
            b.target = t->gameObject();
            b.sprite = t->gameObject()->GetComponent<SpriteRenderer>();
        }
        // Pushed even when the path finds no object, because ApplyPose pairs bindings and curves
        // by index. An empty target is skipped there.
        bindings_.push_back(b);
    }
}

void Animator::EnsureEntered() {
    SyncParameters();
    if (current_ < 0 && controller_ && !controller_->states().empty()) {
        Enter(controller_->defaultState(), 0);
        // Makes the next Advance show time 0 instead of stepping past it.
        holdTime_ = true;
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    const int s = controller_ ? controller_->FindState(stateName) : -1;
    if (s < 0) {
        Log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found");
        return;
    }
    // Enters the default state first, so the comparison with current_ below works on a fresh or
    // rebound animator too.
    EnsureEntered();
    // kKeepTime is NaN, which compares unequal even to itself, so == could not detect it.
    if (std::isnan(normalizedTime)) {
        if (s == current_) return;
        normalizedTime = 0;
    }
    Enter(s, normalizedTime);
    holdTime_ = true;
    // On a disabled animator the state is recorded but not posed, and OnEnable's rebind discards
    // it unless keepAnimatorStateOnDisable is set.
    if (isActiveAndEnabled()) ApplyPose();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* state = CurrentState();
    if (!state) return info;
    const float length = StateLength(*state);
    info.name = state->name;
    // time_ already advances at the state's speed, so it is divided by the clip's own length. A 2
    // second clip at state speed 2 with time_ = 3 gives 1.5 here and a length of 1 below.
    info.normalizedTime = current_ >= 0 && length > 0 ? time_ / length : 0;
    info.speed = state->speed * speed;
    // A speed of 0 would divide by zero, so the plain length is reported; fabs keeps the length
    // positive for a state played backwards.
    info.length = state->speed != 0 ? length / std::fabs(state->speed) : length;
    info.loop = state->clip && state->clip->loop;
    return info;
}

const AnimatorClip* Animator::GetCurrentClip(int /*layer*/) const {
    const AnimatorStateDef* state = CurrentState();
    return state ? state->clip : nullptr;
}

float Animator::GetClipLength(std::string_view clipName) const {
    const AnimatorClip* clip = controller_ ? controller_->FindClip(clipName) : nullptr;
    return clip ? clip->length : 0.0f;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer <= 0 && controller_ && controller_->FindState(stateName) >= 0;
}

int Animator::AddEventListener(std::function<void(const AnimatorEvent&)> listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Animator::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Tells whether a transition may be taken now: all its conditions and its exit time, if it has
// one, must be met. Needs an entered state, as current_ is used as an index. The caller checks
// that `from` matches.
bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.to < 0) return false;
    if (t.from == -1 && t.to == current_ && !t.canTransitionToSelf) return false;
    // Without a condition or an exit time a transition would fire every frame: never taken.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const bool set = values_[static_cast<std::size_t>(c.parameter)] != 0;
        if (set != (c.mode == AnimatorCondition::Mode::If)) return false;
    }
    if (t.hasExitTime) {
        const float length = StateLength(controller_->states()[static_cast<std::size_t>(current_)]);
        // A state of no length counts as finished. Otherwise an exit time of 0.75 on a 2 second
        // clip is met from time_ = 1.5 on, and stays met on later passes because time_ does not
        // wrap.
        const float normalized = length > 0 ? time_ / length : 1;
        if (normalized < t.exitTime) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    const auto& all = controller_->transitions();
    // Transitions from any state are tested before the playing state's own.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : all) {
            // Pass 0 takes just the transitions with from == -1 and pass 1 the rest. Within a pass
            // the first one in list order that holds wins.
            if ((pass == 0) != (t.from == -1)) continue;
            if (pass == 1 && t.from != current_) continue;
            if (!Holds(t)) continue;
            // Triggers are used up by the transition taken, not by those merely tested; bools keep
            // their value.
            for (const AnimatorCondition& c : t.conditions) {
                if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                    AnimatorParameter::Type::Trigger) {
                    values_[static_cast<std::size_t>(c.parameter)] = 0;
                }
            }
            Enter(t.to, t.offset);
            return true;
        }
    }
    return false;
}

void Animator::FireEvents(float from, float to) {
    const AnimatorStateDef* state = CurrentState();
    // A held step has to == from and playing backwards has to < from, so neither fires events.
    if (!state || !state->clip || state->clip->events.empty() || to <= from) return;
    const AnimatorClip& clip = *state->clip;
    // Compared after callbacks, since any of them may call Play or Rebind and leave this range of
    // time meaningless.
    const uint32_t generation = generation_;
    auto fire = [&](const AnimatorEvent& e) {
        if (e.callback) e.callback();
        for (std::size_t i = 0; i < listeners_.size() && generation == generation_; ++i) {
            // A copy: a listener may add or remove listeners.
            auto call = listeners_[i].second;
            call(e);
        }
        // Whatever the event did to this animator (a new state, a disable) ends this step.
        return generation == generation_ && isActiveAndEnabled();
    };
    const float length = clip.length;
    // A looping clip of no length also goes this way, as the pass count below divides by the
    // length.
    if (!clip.loop || length <= 0) {
        for (const AnimatorEvent& e : clip.events) {
            const bool passed =
                (from <= e.time && e.time < to) || (e.time >= length && from < length && to >= length);
            if (passed && !fire(e)) return;
        }
        return;
    }
    // Walks the passes the step touches, so a long step fires an event once per pass. With length
    // 2 and a step from 3.5 to 4.5, passes 1 and 2 are checked, and an event at 0.25 fires at
    // 4.25.
    for (auto pass = static_cast<long long>(std::floor(from / length)); pass * length < to; ++pass) {
        for (const AnimatorEvent& e : clip.events) {
            const float t = static_cast<float>(pass) * length + e.time;
            if (from <= t && t < to && !fire(e)) return;
        }
    }
}

void Animator::Advance(float dt) {
    if (!controller_ || controller_->states().empty()) return;
    EnsureEntered();
    const float from = time_;
    // The held step covers no time. An event at the entry time is not lost: the next step's range
    // starts at that time and includes it.
    if (holdTime_) {
        holdTime_ = false;
    } else {
        const AnimatorStateDef& state = controller_->states()[static_cast<std::size_t>(current_)];
        time_ += dt * speed * state.speed;
    }
    const uint32_t generation = generation_;
    FireEvents(from, time_);
    // A callback that changed the state or disabled the animator ends the step, so this step
    // neither poses nor moves on from the new state.
    if (generation != generation_ || !isActiveAndEnabled()) return;
    // The state's pose at its new time first, so a state left at its end shows its last pose.
    ApplyPose();
    if (TryTransition()) ApplyPose();
}

void Animator::ApplyPose() {
    const AnimatorStateDef* state = CurrentState();
    if (!state || !state->clip || current_ < 0) return;
    const AnimatorClip& clip = *state->clip;
    float t = time_;
    if (clip.loop && clip.length > 0) {
        // Wraps to the current pass: with length 2, time 5 becomes 1. fmod keeps the sign, so -0.5
        // stays -0.5 and the next line lifts it to 1.5.
        t = std::fmod(t, clip.length);
        if (t < 0) t += clip.length;
    } else {
        // Past its end a one-shot clip holds its last pose, although time_ itself keeps running.
        t = std::clamp(t, 0.0f, clip.length);
    }
    // Both bounds are tested on each turn, since a custom setter called below could rebind and
    // empty bindings_.
    for (std::size_t i = 0; i < clip.curves.size() && i < bindings_.size(); ++i) {
        GameObject* target = bindings_[i].target.get();
        if (!target) continue;
        const AnimatorCurve& curve = clip.curves[i];
        const float v = curve.Evaluate(t);
        Transform& tr = target->transform();
        switch (curve.property) {
        case AnimatedProperty::LocalPositionX: {
            // Reads the whole vector and changes one axis, so curves for x, y and z do not undo
            // each other; the cases below do the same.
            Vector3 p = tr.localPosition();
            p.x = v;
            tr.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalPositionY: {
            Vector3 p = tr.localPosition();
            p.y = v;
            tr.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalPositionZ: {
            Vector3 p = tr.localPosition();
            p.z = v;
            tr.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalScaleX: {
            Vector3 s = tr.localScale();
            s.x = v;
            tr.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalScaleY: {
            Vector3 s = tr.localScale();
            s.y = v;
            tr.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::LocalScaleZ: {
            Vector3 s = tr.localScale();
            s.z = v;
            tr.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::RotationZ: {
            const Vector3 e = tr.localEulerAngles();
            tr.SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: {
            SpriteRenderer* sprite = bindings_[i].sprite.get();
            if (!sprite) break;
            // Indexed by the distance from ColorR, so the enum must keep R, G, B and A consecutive
            // and in this order.
            float* channel[] = {&sprite->color.r, &sprite->color.g, &sprite->color.b, &sprite->color.a};
            *channel[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::ColorR)] = v;
            break;
        }
        case AnimatedProperty::Custom:
            if (curve.setter) curve.setter(*target, v);
            break;
        }
    }
}

void Animator::OnEnable() {
    if (!keepAnimatorStateOnDisable) Rebind();
}

} // namespace engine
