/*
 * Drives a scene through its frames and keeps the lists of components to start, update and
 * destroy. A component is registered once, waits in the start queue, and joins the update lists
 * through Activated after its Start has run; Deactivated takes it out again. The update lists are
 * sorted by registration sequence, which lets a step find its place again when callbacks change
 * them. The lists hold plain pointers, so Unregister has to drop a component from them before it
 * is deleted in Sweep.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/platform/HostBridge.h"

#include <algorithm>

namespace engine {

namespace {
// The scene constructed or made active last. Destroying it leaves no active scene; an earlier one
// does not come back by itself.
Scene* gActive = nullptr;

template <class Pred>
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred) {
    for (const auto& o : list) {
        // Skipping an object skips everything below it as well, so a match under an inactive or
        // destroyed parent is not found.
        if (!o->activeInHierarchy() || o->isDestroying()) continue;
        if (pred(*o)) return o.get();
        if (GameObject* hit = FindIn(o->children(), pred)) return hit;
    }
    return nullptr;
}
} // namespace

Scene::Scene() {
    components_.reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
    gActive = this;
}

Scene::~Scene() {
    Clear();
    if (gActive == this) gActive = nullptr;
}

Scene* Scene::Active() { return gActive; }
void Scene::MakeActive() { gActive = this; }
void Scene::MakeInactive() {
    if (gActive == this) gActive = nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name), *this);
    GameObject* raw = owned.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        p->AdoptChild(std::move(owned));
    } else {
        // A new object starts out active, which is right for a root. Under a parent, AdoptChild
        // adjusts it to the parent's state.
        roots_.push_back(std::move(owned));
    }
    return raw;
}

void Scene::Frame(float realSeconds) {
    Time::unscaledDeltaTime = realSeconds;
    // The clock moves before any game code, so the whole frame sees the same values. With 0.02
    // real seconds and a time scale of 0.5, deltaTime is 0.01 while unscaledDeltaTime stays 0.02.
    Time::deltaTime = realSeconds * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += realSeconds;
    ++Time::frameCount;

    Input::BeginFrame();
    if (HostBridge* host = HostBridge::Current()) host->Tick(realSeconds);
    DeliverHostMessages();
    RunSystems(FramePhase::Input);

    RunSystems(FramePhase::Triggers);

    RunStarts();
    RunSystems(FramePhase::Start);

    RunStep(update_, false);
    RunSystems(FramePhase::Update);

    scheduler_.RunUpdatePhase();
    RunSystems(FramePhase::Routines);

    RunSystems(FramePhase::Animation);

    RunStep(late_, true);
    RunSystems(FramePhase::LateUpdate);

    RunSystems(FramePhase::Render);

    scheduler_.RunEndOfFramePhase();
    RunSystems(FramePhase::EndOfFrame);

    // Runs after the last routines of the frame, so objects destroyed at any earlier step stay
    // allocated until here and pointers to them held by the steps remain valid.
    Sweep();
    RunSystems(FramePhase::Cleanup);
}

void Scene::RunStarts() {
    // Starts that create components get those started in the same frame too.
    for (int round = 0; round < 8 && !startQueue_.empty(); ++round) {
        // The batch is empty here, so the swap leaves an empty queue to collect whatever the Start
        // calls below add. Whatever is still queued after eight rounds waits for the next frame.
        startBatch_.swap(startQueue_);
        for (Component* c : startBatch_) {
            // Cleared for the whole batch before the first Start, so a component switched off and
            // on again by another's Start can be queued anew.
            if (c) c->life().queuedForStart = false;
        }
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i];
            // The entry is null if the component was unregistered meanwhile. One whose object is
            // inactive is dropped here but not lost: RefreshActive queues it again on the next
            // activation.
            if (!c || c->life().started || !c->isActiveAndEnabled()) continue;
            c->life().started = true;
            c->Start();
            // The call made at enable time stopped short because `started` was not yet set; this
            // one puts the component in the update lists.
            Activated(c);
        }
        startBatch_.clear();
    }
}

void Scene::DeliverHostMessages() {
    HostBridge* host = HostBridge::Current();
    if (!host) return;
    host->TakeQueued(hostMessages_);
    for (const HostMessage& m : hostMessages_) {
        GameObject* target = Find(m.receiver);
        bool delivered = false;
        if (target) {
            // Counted by index with the size read each time, since a handler may add components to
            // the target.
            for (std::size_t i = 0; i < target->components().size(); ++i) {
                if (auto* r = dynamic_cast<IMessageReceiver*>(target->components()[i].get())) {
                    r->OnHostMessage(m.method, m.text);
                    delivered = true;
                }
            }
        }
        if (!delivered) {
            Log::Warning("Host message " + LogExcerpt(m.method) + " for " + LogExcerpt(m.receiver) +
                         " has no receiver");
        }
    }
    hostMessages_.clear();
}

void Scene::AddSystem(FramePhase phase, FrameSystem* system) { systems_.emplace_back(phase, system); }

// Removes the system from every phase it was added for.
void Scene::RemoveSystem(FrameSystem* system) {
    std::erase_if(systems_, [&](const auto& s) { return s.second == system; });
}

void Scene::RunSystems(FramePhase phase) {
    // Systems of one phase run in the order they were added. The index loop lets RunPhase add a
    // system even if the vector reallocates.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i].first == phase) systems_[i].second->RunPhase(*this, phase);
    }
}

GameObject* Scene::Find(std::string_view name) const {
    return FindIn(roots_, [&](const GameObject& o) { return o.name() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    return FindIn(roots_, [&](const GameObject& o) { return o.tag() == tag; });
}

bool Scene::Usable(const Component* c, bool includeInactive) {
    if (c->life().destroying) return false;
    return includeInactive || c->isActiveAndEnabled();
}

void Scene::Register(Component* c) {
    // Sequence numbers only rise, so update order is the order of registration, whatever the place
    // in the hierarchy.
    c->life().sequence = nextSequence_++;
    components_.push_back(c);
}

namespace {
// Two comparisons are needed because lower_bound passes the element first and upper_bound passes
// the value first.
bool Earlier(const Component* c, uint64_t sequence) { return c->life().sequence < sequence; }
bool Before(uint64_t sequence, const Component* c) { return sequence < c->life().sequence; }
} // namespace

// A reactivated component returns to its old place: with 3, 7 and 9 listed, sequence 5 goes
// between 3 and 7. The version change tells a running step that its index may be stale.
void Scene::Insert(StepList& list, Component* c) {
    auto at = std::upper_bound(list.items.begin(), list.items.end(), c->life().sequence, Before);
    list.items.insert(at, c);
    ++list.version;
}

void Scene::Remove(StepList& list, Component* c) {
    // Sequences are unique, so the first item not earlier than `c` is `c` itself or `c` is not
    // listed.
    auto at = std::lower_bound(list.items.begin(), list.items.end(), c->life().sequence, Earlier);
    if (at != list.items.end() && *at == c) {
        list.items.erase(at);
        ++list.version;
    }
}

// Called on enabling and again after Start; the component is listed only once it is started,
// enabled and not being destroyed. The in-list flags keep repeated calls from inserting it twice.
void Scene::Activated(Component* c) {
    c->UpdateActiveSet();
    Component::LifeState& life = c->life();
    if (clearing_ || !life.started || !life.enabledCalled || life.destroying) return;
    if (!life.noUpdate && !life.inUpdateList) {
        life.inUpdateList = true;
        Insert(update_, c);
    }
    if (!life.noLateUpdate && !life.inLateList) {
        life.inLateList = true;
        Insert(late_, c);
    }
}

// May be called repeatedly, as happens when an object is first marked and later unregistered; the
// flags make the later calls leave the lists alone.
void Scene::Deactivated(Component* c) {
    c->UpdateActiveSet();
    Component::LifeState& life = c->life();
    if (life.inUpdateList) {
        life.inUpdateList = false;
        Remove(update_, c);
    }
    if (life.inLateList) {
        life.inLateList = false;
        Remove(late_, c);
    }
}

// Walks the live list while callbacks may add or remove items. After a change the position is
// found again from the last sequence run. With 3, 5, 7 listed and 5 running, the index is already
// 2; if 5 removes 3, the search gives index 1, so 7 still runs instead of being skipped.
void Scene::RunStep(StepList& list, bool late) {
    // Components made during the step wait for the next frame.
    const uint64_t limit = nextSequence_;
    uint64_t seen = list.version;
    uint64_t last = 0;
    std::size_t i = 0;
    for (;;) {
        if (list.version != seen) {
            seen = list.version;
            i = static_cast<std::size_t>(
                std::upper_bound(list.items.begin(), list.items.end(), last, Before) - list.items.begin());
        }
        if (i >= list.items.size()) break;
        Component* c = list.items[i++];
        Component::LifeState& life = c->life();
        // The list is sorted, so everything after this item is new as well and the step can end.
        if (life.sequence >= limit) break;
        last = life.sequence;
        if (!c->isActiveAndEnabled()) continue;
        if (late) {
            c->LateUpdate();
            if (life.noLateUpdate && life.inLateList) {
                life.inLateList = false;
                Remove(late_, c);
            }
        } else {
            c->Update();
            // A component with noUpdate set after its call leaves the list, and Activated does not
            // put it back while the flag stands. This saves a call each frame.
            if (life.noUpdate && life.inUpdateList) {
                life.inUpdateList = false;
                Remove(update_, c);
            }
        }
    }
}

void Scene::QueueStart(Component* c) {
    // `started` is never cleared here, so enabling a component again does not bring a second
    // Start.
    if (c->life().started || c->life().queuedForStart) return;
    c->life().queuedForStart = true;
    startQueue_.push_back(c);
}

void Scene::QueueDestroy(GameObject* o) { destroyObjects_.push_back(o); }
void Scene::QueueDestroy(Component* c) { destroyComponents_.push_back(c); }

void Scene::Unregister(Component* c) {
    // Clear empties all these lists itself, so searching them for each component would be wasted
    // work.
    if (clearing_) return;
    Deactivated(c);
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) {
        *it = nullptr;
        hasNullComponents_ = true;
    }
    // Entries are set to null rather than erased because RunStarts may be walking the batch by
    // index.
    for (Component*& q : startQueue_) {
        if (q == c) q = nullptr;
    }
    for (Component*& q : startBatch_) {
        if (q == c) q = nullptr;
    }
    scheduler_.StopAll(c);
    scheduler_.CancelInvoke(c, nullptr);
}

// Makes the final calls, parent before children, but frees nothing: the caller does that once the
// whole subtree has been told. A component that was never awoken gets no OnDestroy.
void Scene::Teardown(GameObject* o) {
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        c->life().destroying = true;
        Component::CountActivityChange();
        if (c->life().enabledCalled) {
            c->life().enabledCalled = false;
            c->OnDisable();
        }
        if (c->life().awoken) c->OnDestroy();
        Unregister(c);
    }
    for (std::size_t i = 0; i < o->children().size(); ++i) Teardown(o->children()[i].get());
}

void Scene::Sweep() {
    // Destroy calls made by OnDestroy are handled in the same sweep.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // The queues become Refs before this round deletes anything. If two objects are queued and
        // the second was then moved under the first, freeing the first deletes both, and the
        // second Ref reads null instead of dangling.
        std::vector<Ref<GameObject>> objects;
        objects.reserve(destroyObjects_.size());
        for (GameObject* o : destroyObjects_) objects.emplace_back(o);
        // Emptied before the callbacks run, so that new Destroy calls collect here for the next
        // round. After 16 rounds the rest waits for the next frame's sweep.
        destroyObjects_.clear();
        std::vector<Ref<Component>> comps;
        comps.reserve(destroyComponents_.size());
        for (Component* c : destroyComponents_) comps.emplace_back(c);
        destroyComponents_.clear();

        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->life().enabledCalled) {
                c->life().enabledCalled = false;
                c->OnDisable();
            }
            if (c->life().awoken) c->OnDestroy();
            Unregister(c);
            // DetachComponent hands over ownership, so the component is already off its object's
            // list when its destructor runs.
            if (GameObject* owner = c->gameObject()) owner->DetachComponent(c).reset();
        }
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            Teardown(o);
            if (GameObject* p = o->parentObject()) {
                p->DetachChild(o).reset();
            } else {
                DetachRoot(o).reset();
            }
        }
    }
    if (hasNullComponents_) {
        // Closes the gaps left by Unregister in one pass, however many components went, and keeps
        // the rest in sequence order.
        std::erase(components_, nullptr);
        hasNullComponents_ = false;
    }
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* o) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == o; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

// Leaves the parent link and the active state alone; GameObject::Reparent sets the link before
// this call and refreshes the state after it.
void Scene::AdoptRoot(std::unique_ptr<GameObject> o, std::size_t index) {
    if (!o) return;
    o->transform().WorldChanged();
    if (index >= roots_.size()) {
        roots_.push_back(std::move(o));
    } else {
        roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(o));
    }
}

std::size_t Scene::RootIndex(const GameObject* o) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == o) return i;
    }
    return 0;
}

void Scene::Clear() {
    clearing_ = true;
    // Every root gets its final calls before any object is freed, so an OnDestroy can still reach
    // objects under other roots. The index loop also covers roots created by those calls.
    for (std::size_t i = 0; i < roots_.size(); ++i) Teardown(roots_[i].get());
    roots_.clear();
    scheduler_.Clear();
    components_.clear();
    update_.items.clear();
    late_.items.clear();
    startQueue_.clear();
    startBatch_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    hasNullComponents_ = false;
    clearing_ = false;
}

} // namespace engine
