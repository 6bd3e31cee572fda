/*
 * Maintains the tree of scene objects and turns changes of activity into component calls. Each
 * object owns its components and children, so moving one means detaching its unique_ptr from one
 * list and adopting it into another. Attach and RefreshActive decide when Awake, OnEnable and
 * OnDisable run, using the flags in the component's life state so that a nested change does not
 * repeat a call. Destruction here only marks and queues; the scene's sweep at the end of the frame
 * makes the final calls and frees the memory.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ChangeWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Children first, then our own components, while this object is still whole.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Scene* scene = Scene::Active();
    if (!scene) {
        Log::Error("GameObject::Create without an active scene: " + name);
        return nullptr;
    }
    return scene->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    Scene* scene = Scene::Active();
    return scene ? scene->Find(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Scene* scene = Scene::Active();
    return scene ? scene->FindWithTag(tag) : nullptr;
}

// The flag set on the whole subtree makes a second call, or a later call on a child, do nothing:
// the child goes with its parent.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->MarkDestroying();
    object->scene_->QueueDestroy(object);
}

void GameObject::MarkDestroying() {
    destroying_ = true;
    for (auto& c : components_) {
        // From here GetComponent skips the component, but enabledCalled stays set so that
        // Scene::Teardown still knows it owes an OnDisable.
        c->life().destroying = true;
        Component::CountActivityChange();
        scene_->Deactivated(c.get());
    }
    for (auto& kid : children_) kid->MarkDestroying();
}

bool GameObject::IsComponentDestroying(const Component* c) { return c->life().destroying; }

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    c->BindTo(this);
    components_.push_back(std::move(owned));
    // Listing and registering come before Awake, so code run from Awake can already find the
    // component and its sequence number is set.
    scene_->Register(c);
    if (!activeInHierarchy_) return;
    c->life().awoken = true;
    c->Awake();
    // All three conditions are read after Awake, which may have disabled the component, switched
    // the object off, or already caused OnEnable through a nested SetActive.
    if (c->enabled() && activeInHierarchy_ && !c->life().enabledCalled) {
        c->life().enabledCalled = true;
        c->OnEnable();
        scene_->QueueStart(c);
        scene_->Activated(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (watch_) watch_->Changed(watchKey_);
    // Under an inactive parent the effective state stays false, so RefreshActive returns at once
    // and no component is called; the flag takes effect when the parent is activated.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Stored before any callback, so a nested SetActive compares against the new state and the
    // loop below can notice when it was reversed.
    activeInHierarchy_ = now;
    Component::CountActivityChange();
    // Index loops: a call may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        auto& life = c->life();
        if (now) {
            // A callback switched the object off again; the nested call has already dealt with the
            // components, so going on would wake the rest of an inactive object.
            if (!activeInHierarchy_) break;
            if (!life.awoken) {
                life.awoken = true;
                c->Awake();
            }
            if (c->enabled() && activeInHierarchy_ && !life.enabledCalled) {
                life.enabledCalled = true;
                c->OnEnable();
                scene_->QueueStart(c);
                scene_->Activated(c);
            }
        } else {
            if (activeInHierarchy_) break;
            scene_->scheduler().StopAll(c);
            if (life.enabledCalled) {
                life.enabledCalled = false;
                c->OnDisable();
                scene_->Deactivated(c);
            }
        }
    }
    // Passes the current state rather than `now`, since a callback above may have reversed it.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void GameObject::Reparent(GameObject* newParent) {
    if (newParent == parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
    // cycle would cut the subtree off from the roots and make upward walks endless.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot parent " + name_ + " under its own child " + newParent->name_);
            return;
        }
    }
    std::unique_ptr<GameObject> self = parent_ ? parent_->DetachChild(this) : scene_->DetachRoot(this);
    if (!self) return;
    parent_ = newParent;
    if (!newParent) transform_.SetParentLink(nullptr);
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
        // A root has no parent to hold it back, so only its own flag counts. On the other branch
        // AdoptChild does this refresh.
        RefreshActive(true);
    }
}

std::size_t GameObject::SiblingIndex() const {
    if (!parent_) return scene_->RootIndex(this);
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) return i;
    }
    return 0;
}

// The index counts positions after the object has been taken out: in A, B, C, moving A to 1 leaves
// B, C and gives B, A, C. An index past the end appends.
void GameObject::MoveToSiblingIndex(std::size_t index) {
    if (parent_) {
        auto self = parent_->DetachChild(this);
        parent_->AdoptChild(std::move(self), index);
    } else {
        auto self = scene_->DetachRoot(this);
        scene_->AdoptRoot(std::move(self), index);
    }
}

std::unique_ptr<Component> GameObject::DetachComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    auto owned = std::move(*it);
    components_.erase(it);
    return owned;
}

void GameObject::DestroyComponent(Component* component) {
    if (!component || component->life().destroying) return;
    component->life().destroying = true;
    Component::CountActivityChange();
    scene_->Deactivated(component);
    scene_->QueueDestroy(component);
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Ownership is moved out before the erase, which would otherwise delete the child. The child's
    // parent_ still points here until the caller changes it or frees the child.
    auto owned = std::move(*it);
    children_.erase(it);
    ++hierarchyVersion_;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, std::size_t index) {
    if (!child) return;
    ++hierarchyVersion_;
    child->parent_ = this;
    child->transform_.SetParentLink(&transform_);
    GameObject* raw = child.get();
    raw->transform_.WorldChanged();
    if (index >= children_.size()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    }
    // Comes last because it may run callbacks, and those must find the child already linked and
    // listed.
    raw->RefreshActive(activeInHierarchy_);
}

} // namespace engine
