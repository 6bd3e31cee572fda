#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

#include <functional>

namespace engine {

class ActiveSet;
class Collider2D;

/// Base of every behaviour on a scene object. The frame loop calls, in this order over its
/// life: Awake (once, when first active), OnEnable, Start (once, before its first Update),
/// Update and LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const { return gameObject_ ? &gameObject_->transform() : nullptr; }
    const std::string& name() const { return gameObject_->name(); }
    bool CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

    bool enabled() const { return enabled_; }
    /// Enables or disables this component; routines keep running either way.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const {
        return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !life_.destroying;
    }

    template <class T> T* GetComponent() const { return gameObject_->GetComponent<T>(); }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T> T* GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

    /// Starts a timed sequence owned by this component; its first step runs now. The routine
    /// stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    /// Number of this component's routines still running.
    int RunningRoutines() const;

    /// Calls `method` after `delay` seconds of scaled time (frozen at time scale 0). Delayed
    /// calls keep going while the object is inactive and end with its destruction.
    template <class T> void Invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        ScheduleCall(
            InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, -1);
    }
    /// Calls `method` after `delay` seconds, then every `rate` seconds.
    template <class T> void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        T* self = static_cast<T*>(this);
        ScheduleCall(
            InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, rate);
    }
    template <class T> void CancelInvoke(void (T::*method)()) {
        InvokeKey key = InvokeKey::Of(method);
        CancelCalls(&key);
    }
    void CancelInvoke() { CancelCalls(nullptr); }
    template <class T> bool IsInvoking(void (T::*method)()) const {
        InvokeKey key = InvokeKey::Of(method);
        return HasCalls(&key);
    }
    bool IsInvoking() const { return HasCalls(nullptr); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Every frame while active and enabled. A component that does not override it (this one
    /// is reached) is left out of the frame's update list from then on.
    virtual void Update() { life_.noUpdate = true; }
    /// After every Update of the frame; left out the same way when not overridden.
    virtual void LateUpdate() { life_.noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A trigger area on this object first overlapped `other` (reported once per overlap).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

    // Frame-loop state; maintained by GameObject and Scene.
    struct LifeState {
        bool awoken = false;
        bool started = false;
        bool enabledCalled = false;
        bool destroying = false;
        bool queuedForStart = false;
        /// The component's own Update / LateUpdate does nothing (the base one was reached).
        bool noUpdate = false;
        bool noLateUpdate = false;
        /// In the scene's update / late update list.
        bool inUpdateList = false;
        bool inLateList = false;
        /// Order of registration with the scene: the order the frame steps call components in.
        uint64_t sequence = 0;
    };
    LifeState& life() { return life_; }
    const LifeState& life() const { return life_; }
    void BindTo(GameObject* owner) {
        gameObject_ = owner;
        CountActivityChange();
    }
    /// Rises whenever what isActiveAndEnabled reads may have changed for any component (one
    /// enabled or disabled, an object's activity in the hierarchy, a component or object
    /// marked for destruction); for answers worked out from which components take part.
    static uint64_t activityChanges() { return activityChanges_; }
    static void CountActivityChange() { ++activityChanges_; }

    /// Where this component stands in its active set (see TrackIn).
    uint64_t activeKey() const { return activeKey_; }
    /// Scene plumbing: joins or leaves the active set as the component becomes active or not.
    void UpdateActiveSet();

protected:
    /// Makes this component a member of `set` while it is active and enabled, placed by `key`
    /// (a renderer by its creation, a trigger area by its slot). Called by the constructor of
    /// a kind; a later call with another key moves it.
    void TrackIn(ActiveSet* set, uint64_t key);

private:
    void ScheduleCall(InvokeKey key, std::function<void()> call, float delay, float rate);
    void CancelCalls(const InvokeKey* key);
    bool HasCalls(const InvokeKey* key) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool inActiveSet_ = false;
    LifeState life_;
    ActiveSet* activeSet_ = nullptr;
    uint64_t activeKey_ = 0;
    static inline uint64_t activityChanges_ = 0;
};

} // namespace engine
