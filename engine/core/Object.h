#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

/// Identity of a scene object or component: a slot and the generation it was given.
/// Reads as dead once the object has been destroyed, even if the slot is reused.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0; ///< 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

/// The table of live object ids behind every `Ref`.
class ObjectRegistry {
public:
    static ObjectId Acquire();
    static void Release(ObjectId id);
    /// Every Ref asks this on every read: kept inline.
    static bool Alive(ObjectId id) {
        const std::vector<uint32_t>* g = generations_;
        return id.generation != 0 && g && id.index < g->size() && (*g)[id.index] == id.generation;
    }

private:
    // The generation of every slot (a slot's generation rises when its object goes) and the
    // free slots. Made with the first object and never destroyed: an object that outlives
    // static destruction at exit can still leave.
    static inline std::vector<uint32_t>* generations_ = nullptr;
    static inline std::vector<uint32_t>* free_ = nullptr;
};

/// Base of everything the scene owns (objects and components): gives it an id that weak
/// references can test.
class Object {
public:
    Object() : id_(ObjectRegistry::Acquire()) {}
    virtual ~Object() { ObjectRegistry::Release(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId instanceId() const { return id_; }

private:
    ObjectId id_;
};

/// A weak, non-owning reference to a scene object or component. Reads null once its target
/// has been destroyed (at the end of the frame in which it was destroyed).
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), id_(target ? target->instanceId() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// The target, or nullptr when there is none or it was destroyed.
    T* get() const { return ptr_ && ObjectRegistry::Alive(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    ObjectId id_{};
};

} // namespace engine
