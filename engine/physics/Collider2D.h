#pragma once

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Shape2D.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A 2D trigger area on a scene object. Its shape follows the object's Transform (position,
/// rotation about z, scale, and those of its parents). The TriggerSystem reports the first
/// overlap of two areas to every component of both objects (OnTriggerEnter2D).
///
/// There are no solid bodies in this engine: a pair is reported when at least one of the
/// two is a trigger. Inactive objects and disabled colliders take no part.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// Reports overlaps; on by default since every area here is a trigger area.
    bool isTrigger = true;
    /// Centre of the shape in the object's local space (scaled with it), metres.
    Vector2 offset{};

    /// The shape in world space, from the Transform as it is now.
    Shape2D WorldShape() const { return WorldShape(Affine2D::Of(*transform())); }
    /// The shape in world space for a given world placement of the object.
    virtual Shape2D WorldShape(const Affine2D& world) const = 0;
    /// Whether this area overlaps `other` right now (both must be usable).
    bool IsTouching(const Collider2D& other) const;

    /// Every collider that exists, in creation order of their slots.
    static const std::vector<Collider2D*>& All() { return all_; }
    /// The colliders active and enabled now, in the order of their slots in All() (the
    /// TriggerSystem's list).
    static const ActiveSet& Active() { return active_; }
    /// A number unique to this collider for the whole run (slots in All() are reused).
    uint64_t serial() const { return serial_; }

private:
    static inline std::vector<Collider2D*> all_;
    static inline ActiveSet active_;
    static inline uint64_t nextSerial_ = 1;
    std::size_t slot_ = 0;
    uint64_t serial_ = 0;
};

} // namespace engine
