/*
 * Keeps a component's enabled state in step with its active set, and passes routines and delayed
 * calls to the scene's scheduler with the component as their owner. Without a game object nothing
 * is forwarded to the scheduler. enabled_ holds what was asked for, while life_.enabledCalled
 * tells whether the enabling has taken effect.
 */
#include "engine/core/Component.h"

#include "engine/core/ActiveSet.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

Component::~Component() {
    if (inActiveSet_) activeSet_->Remove(this);
}

void Component::TrackIn(ActiveSet* set, uint64_t key) {
    // Leaves under the old key first, because the set searches by activeKey and could miss the
    // component once the key has changed.
    if (inActiveSet_) {
        activeSet_->Remove(this);
        inActiveSet_ = false;
    }
    activeSet_ = set;
    activeKey_ = key;
    UpdateActiveSet();
}

void Component::UpdateActiveSet() {
    if (!activeSet_) return;
    // Follows enabledCalled rather than enabled_, so a component switched on while its object is
    // inactive stays out of the set.
    const bool active = life_.enabledCalled && !life_.destroying;
    if (active == inActiveSet_) return;
    inActiveSet_ = active;
    if (active) {
        activeSet_->Add(this);
    } else {
        activeSet_->Remove(this);
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    CountActivityChange();
    // Before Awake, on an inactive object or during destruction, only the flag is stored and no
    // callback runs.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !life_.awoken || life_.destroying) return;
    if (enabled && !life_.enabledCalled) {
        life_.enabledCalled = true;
        OnEnable();
        gameObject_->scene().QueueStart(this);
        gameObject_->scene().Activated(this);
    } else if (!enabled && life_.enabledCalled) {
        life_.enabledCalled = false;
        OnDisable();
        gameObject_->scene().Deactivated(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || life_.destroying) {
        // As on the platforms the game was made for: no routines on inactive objects.
        Log::Warning("Routine not started: " + (gameObject_ ? gameObject_->name() : std::string("?")) +
                     " is inactive");
        return {};
    }
    return gameObject_->scene().scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && gameObject_) gameObject_->scene().scheduler().Stop(handle);
    // The caller's handle is emptied even when there was nothing to stop.
    handle = {};
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->scene().scheduler().StopAll(this);
}

int Component::RunningRoutines() const {
    return gameObject_ ? gameObject_->scene().scheduler().CountRunning(this) : 0;
}

// Invoke passes a rate of -1 for a call that does not repeat.
void Component::ScheduleCall(InvokeKey key, std::function<void()> call, float delay, float rate) {
    if (gameObject_) gameObject_->scene().scheduler().Invoke(this, key, std::move(call), delay, rate);
}

// The key is null when CancelInvoke is called without a method, so no single call is named.
void Component::CancelCalls(const InvokeKey* key) {
    if (gameObject_) gameObject_->scene().scheduler().CancelInvoke(this, key);
}

bool Component::HasCalls(const InvokeKey* key) const {
    return gameObject_ && gameObject_->scene().scheduler().IsInvoking(this, key);
}

} // namespace engine
