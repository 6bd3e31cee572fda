#pragma once

#include "game/foundation/OptimizedComponent.h"
#include "game/foundation/TypeName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

/// A scene component with one global instance. The first one created becomes the
/// instance; later ones are left alone. Instance() makes one on an empty object named
/// after the type when none is alive. Derived classes extend Init() and call the base first;
/// one that overrides Awake must call SingletonComponent::Awake.
template <class T>
class SingletonComponent : public OptimizedComponent {
public:
    static T* Instance() {
        if (T* live = instance_.get()) return live;
        engine::GameObject* holder = engine::GameObject::Create(TypeName<T>());
        if (!holder) return nullptr;
        T* made = holder->AddComponent<T>();
        // Awake has run for an active holder; make sure the slot is ours either way.
        if (!instance_.get()) instance_ = made;
        return instance_.get();
    }
    /// The live instance, or nullptr, without making one.
    static T* Existing() { return instance_.get(); }

    void Awake() override { Init(); }
    virtual void Init() {
        if (!instance_.get()) instance_ = static_cast<T*>(this);
    }

protected:
    static inline engine::Ref<T> instance_;
};

} // namespace game
