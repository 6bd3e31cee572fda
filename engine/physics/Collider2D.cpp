#include "engine/physics/Collider2D.h"

namespace engine {

Collider2D::Collider2D() : slot_(all_.size()), serial_(nextSerial_++) {
    all_.push_back(this);
    TrackIn(&active_, slot_);
}

Collider2D::~Collider2D() {
    // Swap-remove keeps the list dense without a scan; the last one takes this slot's place
    // in the active list too.
    Collider2D* last = all_.back();
    all_[slot_] = last;
    if (last != this) {
        last->slot_ = slot_;
        last->TrackIn(&active_, slot_);
    }
    all_.pop_back();
    TrackIn(nullptr, 0);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!isActiveAndEnabled() || !other.isActiveAndEnabled()) return false;
    return Shape2D::Overlap(WorldShape(), other.WorldShape());
}

} // namespace engine
