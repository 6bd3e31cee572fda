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

bool TriggerSystem::Before(const SortKey& a, const SortKey& b) {
    return a.lo < b.lo || (a.lo == b.lo && a.index < b.index);
}

void TriggerSystem::Collect(Scene& scene) {
    proxies_.clear();
    sameSet_ = true;
    float loX = 0, hiX = 0, loY = 0, hiY = 0;
    for (Component* member : Collider2D::Active().items()) {
        auto* c = static_cast<Collider2D*>(member);
        GameObject* owner = c->gameObject();
        if (!owner || &owner->scene() != &scene || !c->isActiveAndEnabled()) continue;
        Shape2D shape = c->WorldShape();
        Vector2 half = shape.BoundsHalfSize();
        if (proxies_.empty()) {
            loX = hiX = shape.center.x;
            loY = hiY = shape.center.y;
        }
        loX = std::min(loX, shape.center.x);
        hiX = std::max(hiX, shape.center.x);
        loY = std::min(loY, shape.center.y);
        hiY = std::max(hiY, shape.center.y);
        const std::size_t at = proxies_.size();
        if (at >= lastSerials_.size()) {
            lastSerials_.push_back(c->serial());
            sameSet_ = false;
        } else if (lastSerials_[at] != c->serial()) {
            lastSerials_[at] = c->serial();
            sameSet_ = false;
        }
        proxies_.push_back({{shape.center.x - half.x, shape.center.y - half.y},
                            {shape.center.x + half.x, shape.center.y + half.y},
                            c,
                            c->serial(),
                            shape});
    }
    if (lastSerials_.size() != proxies_.size()) {
        lastSerials_.resize(proxies_.size());
        sameSet_ = false;
    }
    // Sweep along the axis the areas spread over most (the water column is tall and narrow).
    sweepAxis_ = (hiY - loY) > (hiX - loX) ? 1 : 0;
    // Frame to frame the same areas move little: re-sort last frame's order by insertion,
    // which is near linear then. Any change of the set (or the axis) sorts afresh.
    bool sameSet = sameSet_ && sweepAxis_ == lastAxis_ && order_.size() == proxies_.size();
    lastAxis_ = sweepAxis_;
    if (sameSet) {
        for (SortKey& k : order_) k.lo = proxies_[k.index].lo[sweepAxis_];
        for (std::size_t i = 1; i < order_.size(); ++i) {
            SortKey k = order_[i];
            std::size_t j = i;
            for (; j > 0 && Before(k, order_[j - 1]); --j) order_[j] = order_[j - 1];
            order_[j] = k;
        }
        return;
    }
    order_.clear();
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        order_.push_back({proxies_[i].lo[sweepAxis_], static_cast<uint32_t>(i)});
    }
    std::sort(order_.begin(), order_.end(), Before);
}

void TriggerSystem::Sweep() {
    current_.clear();
    const int axis = sweepAxis_;
    const int cross = 1 - axis;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Proxy& a = proxies_[order_[i].index];
        for (std::size_t j = i + 1; j < n && order_[j].lo <= a.hi[axis]; ++j) {
            const Proxy& b = proxies_[order_[j].index];
            if (b.lo[cross] > a.hi[cross] || b.hi[cross] < a.lo[cross]) continue;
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
