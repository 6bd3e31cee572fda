#pragma once

#include "engine/core/ChangeWatch.h"

#include <cstdint>
#include <vector>

namespace engine {

class RendererIndex;
class Transform;

/// The one drawing watch (Transform::WatchDrawing) every RendererIndex's resting sprites name:
/// it hands out a slot per watched transform and passes each change on to the index entry
/// holding that slot. It outlives every index and transform, so neither has to outlive the
/// other: a slot let go (its entry gone, or its index) only stops passing changes on, and a
/// transform that still names a slot since handed to another only wakes that entry for
/// nothing, which costs a box worked out again.
class BoxWatch final : public ChangeWatch {
public:
    static BoxWatch& Get();

    /// Has `transform` tell `index` of its changes as entry `entry`; `slot` receives the slot.
    /// False, leaving everything as it was, while another entry (of any index) holds it.
    bool Claim(Transform& transform, RendererIndex* index, uint32_t entry, uint32_t& slot);
    /// Lets a slot go without looking at its transform (which may be gone).
    void Release(uint32_t slot);
    /// Slots held, for tests.
    std::size_t held() const { return slots_.size() - free_.size(); }

    void Changed(uint32_t key) override;

private:
    struct Slot {
        RendererIndex* index = nullptr; // null: free
        uint32_t entry = 0;
        const Transform* transform = nullptr;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

} // namespace engine
