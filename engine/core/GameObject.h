#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ChangeWatch;
class Component;
class Scene;

/// A scene object: a name, a tag, an active flag, a transform, components and children.
/// Owned by its parent (or by its scene when it is a root); everything else holds `Ref`s.
class GameObject final : public Object {
public:
    /// Use Scene::CreateObject or GameObject::Create; objects are never made on their own.
    GameObject(std::string name, Scene& scene);
    ~GameObject() override;

    /// A new active object in the active scene, under `parent` (keeping local values) or at the root.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// The first active object with this name in the active scene, or nullptr.
    static GameObject* Find(std::string_view name);
    /// The first active object with this tag in the active scene, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    /// Destroys the object and its children at the end of the frame.
    static void Destroy(GameObject* object);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagVersion_;
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates the object; components below it get their enable or disable
    /// calls (in hierarchy order), and deactivation stops their routines.
    void SetActive(bool active);
    /// Tells `watch` (with `key`) whenever this object's own active flag changes, before its
    /// components hear of it. nullptr stops the telling.
    void Watch(ChangeWatch* watch, uint32_t key = 0) {
        watch_ = watch;
        watchKey_ = key;
    }
    ChangeWatch* watch() const { return watch_; }
    /// Destroy has been called; the object goes at the end of the frame.
    bool isDestroying() const { return destroying_; }

    /// Adds a component built from `args`. Its Awake (and OnEnable) run at once when the
    /// object is active, otherwise when it is first activated.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        }
        return nullptr;
    }
    /// The first T on this object or below it (depth first); inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& kid : children_) {
            if (T* t = kid->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// Every T on this object and below it, appended to `out` in hierarchy order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) out.push_back(t);
        }
        for (const auto& kid : children_) kid->GetComponentsInChildren<T>(out, includeInactive);
    }
    /// The first T on this object or any parent, or nullptr.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }
    /// Counts every child taken from or given to any object (made, moved, reordered, gone), so
    /// a walk can tell that what it found below an object still stands.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    /// Counts every tag set on any object, so an answer worked out from tags can tell it holds.
    static uint64_t tagVersion() { return tagVersion_; }

    // Scene plumbing: used by Transform, Component and Scene only.
    void Reparent(GameObject* newParent);
    std::size_t SiblingIndex() const;
    void MoveToSiblingIndex(std::size_t index);
    void MarkDestroying();
    void DestroyComponent(Component* component);
    std::unique_ptr<Component> DetachComponent(Component* component);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void AdoptChild(std::unique_ptr<GameObject> child, std::size_t index = static_cast<std::size_t>(-1));

private:
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    static bool IsComponentDestroying(const Component* c);

    std::string name_;
    std::string tag_ = "Untagged";
    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    ChangeWatch* watch_ = nullptr;
    uint32_t watchKey_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    static inline uint64_t hierarchyVersion_ = 0;
    static inline uint64_t tagVersion_ = 0;
    bool destroying_ = false;
};

} // namespace engine
