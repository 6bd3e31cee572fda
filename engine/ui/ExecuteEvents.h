#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

/// Sends UI events to handler interfaces on objects.
class ExecuteEvents {
public:
    /// Calls `call(handler)` on every active, enabled component of `target` that implements
    /// H, in component order; returns whether any did.
    template <class H, class F> static bool Execute(GameObject* target, F&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        bool any = false;
        const auto& comps = target->components();
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                call(*h);
                any = true;
                if (!target->activeInHierarchy()) break;
            }
        }
        return any;
    }

    /// The nearest object from `start` upwards with an active, enabled H, or nullptr.
    template <class H> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->parentObject()) {
            if (!o->activeInHierarchy()) continue;
            for (const auto& c : o->components()) {
                if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
            }
        }
        return nullptr;
    }
};

} // namespace engine
