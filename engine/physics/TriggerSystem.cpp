#include "engine/physics/TriggerSystem.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace engine {

void TriggerSystem::RunPhase(Scene& scene, FramePhase phase) {
    if (phase == FramePhase::Triggers) Step(scene);
}

void TriggerSystem::Step(Scene& scene) {
    Collect(scene);
    Sweep();
    Report();
}

void TriggerSystem::Collect(Scene& scene) {
    proxies_.clear();
    for (Collider2D* c : Collider2D::All()) {
        GameObject* owner = c->gameObject();
        if (!owner || &owner->scene() != &scene || !c->isActiveAndEnabled()) continue;
        Shape2D shape = c->WorldShape();
        Vector2 half = shape.BoundsHalfSize();
        proxies_.push_back({shape.center.x - half.x, shape.center.x + half.x, shape.center.y - half.y,
                            shape.center.y + half.y, c, c->serial(), shape});
    }
    std::sort(proxies_.begin(), proxies_.end(),
              [](const Proxy& a, const Proxy& b) { return a.minX < b.minX; });
}

void TriggerSystem::Sweep() {
    current_.clear();
    const std::size_t n = proxies_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[i];
        for (std::size_t j = i + 1; j < n && proxies_[j].minX <= a.maxX; ++j) {
            const Proxy& b = proxies_[j];
            if (b.minY > a.maxY || b.maxY < a.minY) continue;
            if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
            if (a.collider->gameObject() == b.collider->gameObject()) continue;
            if (!Shape2D::Overlap(a.shape, b.shape)) continue;
            if (a.serial < b.serial) {
                current_.push_back({a.serial, b.serial, a.collider, b.collider});
            } else {
                current_.push_back({b.serial, a.serial, b.collider, a.collider});
            }
        }
    }
    std::sort(current_.begin(), current_.end());
}

void TriggerSystem::Report() {
    fresh_.clear();
    std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(fresh_));
    previous_.swap(current_);
    for (const Pair& p : fresh_) {
        // Pointers stay valid through the phase: destruction waits for the end of the frame.
        if (!p.a->isActiveAndEnabled() || !p.b->isActiveAndEnabled()) {
            // Not delivered at all: let it report once both are usable again.
            auto it = std::lower_bound(previous_.begin(), previous_.end(), p);
            if (it != previous_.end() && it->SameAs(p)) previous_.erase(it);
            continue;
        }
        Notify(p.a, p.b);
        if (p.a->isActiveAndEnabled() && p.b->isActiveAndEnabled()) Notify(p.b, p.a);
    }
}

void TriggerSystem::Notify(Collider2D* self, Collider2D* other) {
    GameObject* owner = self->gameObject();
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < owner->components().size(); ++i) {
        Component* c = owner->components()[i].get();
        if (c->life().destroying) continue;
        c->OnTriggerEnter2D(other);
        // A handler that switched either area off ends the report, as the area is gone.
        if (!self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
    }
}

} // namespace engine
