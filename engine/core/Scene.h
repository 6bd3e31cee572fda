#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
struct HostMessage;

/// The one scene: owns its root objects, runs the frame loop and the scheduler.
///
/// Frame(dt) runs, in order: input and host callbacks, trigger overlaps, start calls,
/// Update, routines and delayed calls, animation, LateUpdate, render, end-of-frame routines,
/// removal of destroyed objects.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene game code talks to (GameObject::Create, Find, singletons). The last
    /// constructed scene becomes active; destroying it clears the slot.
    static Scene* Active();
    void MakeActive();
    /// When this scene is the active one, no scene is active afterwards.
    void MakeInactive();

    /// A new active root object, or a child of `parent` (keeping local values).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);

    /// Runs one frame of `realSeconds` real time (scaled by Time::timeScale for game time).
    void Frame(float realSeconds);

    void AddSystem(FramePhase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    /// The first active, enabled component of type T, or nullptr (includeInactive: any).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c); t && Usable(c, includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c); t && Usable(c, includeInactive)) out.push_back(t);
        }
    }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    Scheduler& scheduler() { return scheduler_; }
    /// Every live component, in creation order (entries of removed ones may be null).
    const std::vector<Component*>& components() const { return components_; }

    /// Destroys every object now (teardown; not for use during a frame).
    void Clear();

    // Plumbing for GameObject and Component.
    void Register(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(GameObject* o);
    void QueueDestroy(Component* c);
    std::unique_ptr<GameObject> DetachRoot(GameObject* o);
    void AdoptRoot(std::unique_ptr<GameObject> o, std::size_t index = static_cast<std::size_t>(-1));
    std::size_t RootIndex(const GameObject* o) const;
    /// Runs the disable and destroy calls of everything below `o` and unregisters it.
    void Teardown(GameObject* o);
    /// `c` was enabled on an active object (OnEnable ran) or started: it joins the frame's
    /// update lists when it is started and has an Update / LateUpdate of its own.
    void Activated(Component* c);
    /// `c` was disabled, deactivated or marked for destruction: it leaves the update lists.
    void Deactivated(Component* c);
    /// Components in the update and late-update lists (active, enabled, started, with steps).
    std::size_t updateListSize() const { return update_.items.size(); }
    std::size_t lateUpdateListSize() const { return late_.items.size(); }

private:
    // The components a frame step calls, in the order they registered. Changed while the
    // step runs (a component enables another), the step carries on after the last one called.
    struct StepList {
        std::vector<Component*> items;
        uint64_t version = 0;
    };
    static void Insert(StepList& list, Component* c);
    static void Remove(StepList& list, Component* c);
    void RunStep(StepList& list, bool late);
    static bool Usable(const Component* c, bool includeInactive);
    void RunSystems(FramePhase phase);
    void DeliverHostMessages();
    void RunStarts();
    void Sweep();
    void Unregister(Component* c);

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBatch_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<HostMessage> hostMessages_;
    std::vector<std::pair<FramePhase, FrameSystem*>> systems_;
    Scheduler scheduler_;
    StepList update_;
    StepList late_;
    uint64_t nextSequence_ = 1;
    bool hasNullComponents_ = false;
    bool clearing_ = false;
};

} // namespace engine
