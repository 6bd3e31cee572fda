#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

/// The slots an index leaves out of its pass, ordered by height and then by slot, so that
/// those a height band reaches are one run. The fish and the background rows' indexes keep
/// their sleepers here.
class SleepersByHeight {
public:
    struct Sleeper {
        float y;
        uint32_t slot;
    };

    /// Puts `slot` to sleep at height `y` (finite).
    void Insert(float y, uint32_t slot) { sleepers_.insert(Find(y, slot), {y, slot}); }
    /// Takes `slot`, asleep at height `y`, out; nothing when it is not there.
    void Erase(float y, uint32_t slot) {
        const auto at = Find(y, slot);
        if (at != sleepers_.end() && at->slot == slot) sleepers_.erase(at);
    }

    /// Wakes the run of sleepers around height `y` that `near(height)` accepts: `wake(slot)`
    /// for each, lowest first, then they leave. `near` must accept a band around `y`: from `y`
    /// outwards, once it refuses a height it refuses every one further away.
    template <class Near, class Wake> void WakeAround(float y, Near near, Wake wake) {
        const auto mid =
            std::lower_bound(sleepers_.begin(), sleepers_.end(), y, [](const Sleeper& s, float h) { return s.y < h; });
        auto lo = mid;
        while (lo != sleepers_.begin() && near((lo - 1)->y)) --lo;
        auto hi = mid;
        while (hi != sleepers_.end() && near(hi->y)) ++hi;
        for (auto it = lo; it != hi; ++it) wake(it->slot);
        sleepers_.erase(lo, hi);
    }
    /// Wakes every sleeper, lowest first.
    template <class Wake> void WakeAll(Wake wake) {
        for (const Sleeper& s : sleepers_) wake(s.slot);
        sleepers_.clear();
    }

    void clear() { sleepers_.clear(); }
    bool empty() const { return sleepers_.empty(); }
    std::size_t size() const { return sleepers_.size(); }

private:
    std::vector<Sleeper>::iterator Find(float y, uint32_t slot) {
        return std::lower_bound(sleepers_.begin(), sleepers_.end(), Sleeper{y, slot}, [](const Sleeper& a, const Sleeper& b) {
            return a.y < b.y || (a.y == b.y && a.slot < b.slot);
        });
    }

    std::vector<Sleeper> sleepers_;
};

} // namespace game
