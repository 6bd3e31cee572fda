#pragma once

#include "engine/core/Component.h"

namespace game {

/// Base of the game's scene components: keeps the sibling components it looks up, so
/// per-frame code does not search for them again. A cached component that was destroyed
/// is looked up anew.
class OptimizedComponent : public engine::Component {
protected:
    /// The component of type T on this object, from `cache` while it lives.
    template <class T>
    T* Cached(engine::Ref<T>& cache) const {
        if (T* hit = cache.get()) return hit;
        cache = gameObject()->GetComponent<T>();
        return cache.get();
    }
};

} // namespace game
