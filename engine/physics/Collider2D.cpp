#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D::Collider2D() : slot_(all_.size()), serial_(nextSerial_++) { all_.push_back(this); }

Collider2D::~Collider2D() {
    // Swap-remove keeps the list dense without a scan.
    Collider2D* last = all_.back();
    all_[slot_] = last;
    last->slot_ = slot_;
    all_.pop_back();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    return Shape2D::Overlap(WorldShape(), other.WorldShape());
}

} // namespace engine
