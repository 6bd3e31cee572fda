#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "engine/physics/Shape2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

/// Reports new overlaps of trigger areas once per frame, at FramePhase::Triggers.
///
/// Each pair of usable colliders (active object, enabled collider, at least one a trigger,
/// on different objects) that overlaps now but did not at the previous run is reported
/// once: OnTriggerEnter2D(other) on every component of each of the two objects (disabled
/// components included, as the game's platform does). A pair that separates, or whose
/// collider is disabled or deactivated, is forgotten, so a later overlap reports again.
///
/// Broad phase: sort and sweep over the colliders' bounding boxes, along the axis they
/// spread over most. Its buffers are
/// kept between frames, so the steady state allocates nothing.
///
///     TriggerSystem triggers;   // must outlive its registration
///     scene.AddSystem(FramePhase::Triggers, &triggers);
class TriggerSystem final : public FrameSystem {
public:
    void RunPhase(Scene& scene, FramePhase phase) override;

    /// Finds and reports this frame's new overlaps in `scene` (what RunPhase does).
    void Step(Scene& scene);
    /// Pairs overlapping at the last run.
    std::size_t OverlapCount() const { return previous_.size(); }
    /// Forgets every known overlap, so all current ones report again at the next run.
    void Reset() { previous_.clear(); }

private:
    struct Proxy {
        float lo[2]; ///< bounding box minimum, x and y
        float hi[2]; ///< bounding box maximum
        Collider2D* collider;
        uint64_t serial;
        Shape2D shape;
    };
    struct SortKey {
        float lo;
        uint32_t index;
    };
    struct Pair {
        uint64_t low, high; ///< the two colliders' serials, low < high
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const { return low != o.low ? low < o.low : high < o.high; }
        bool SameAs(const Pair& o) const { return low == o.low && high == o.high; }
    };

    static bool Before(const SortKey& a, const SortKey& b);
    void Collect(Scene& scene);
    void Sweep();
    void Report();
    static void Notify(Collider2D* self, Collider2D* other);

    std::vector<Proxy> proxies_;
    std::vector<SortKey> order_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Pair> fresh_;
    std::vector<uint64_t> lastSerials_;
    int sweepAxis_ = 0;
    int lastAxis_ = -1;
    bool sameSet_ = false;
};

} // namespace engine
