#pragma once

#include "game/fish/SleepersByHeight.h"

#include "engine/core/ChangeWatch.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace game {

class CheckFish;

/// The background fish rows, kept so that the end-of-frame pass visits only rows whose step
/// can change something. A row that is switched off, checking, out of the main camera's
/// view and tested against the main camera has a step that does nothing; it sleeps, ordered
/// by height, until the view (widened by a margin) reaches its height or something its step
/// reads changes: its transform (watched, also through its parents), its own active flag
/// (watched) or a setting of its check (told by the check, also when it goes). A row that
/// is not checking is not visited until a setting changes. Rows are visited in the order of
/// the background's lists, as the full walk does. Slots are places along those lists (shown
/// rows, then kept rows); any change to the lists starts over with every row awake.
class RowIndex final : public engine::ChangeWatch {
public:
    RowIndex() = default;
    RowIndex(const RowIndex&) = delete;
    RowIndex& operator=(const RowIndex&) = delete;
    ~RowIndex() { Clear(); }

    /// Lets every row go and takes `count` slots, all awake.
    void Reset(std::size_t count);
    /// Lets every row go (their watches end).
    void Clear() { Reset(0); }
    std::size_t size() const { return records_.size(); }
    std::size_t SleepingCount() const { return sleepers_.size(); }

    void Changed(uint32_t key) override { Wake(key); }
    void Wake(uint32_t slot);

    /// Wakes the sleepers the view of `mainCamera` may reach (all of them when the view is
    /// turned or degenerate). False when rows must not go to sleep in this pass.
    bool WakeInView(const engine::Camera* mainCamera);
    /// The first awake slot at or after `from`, or size().
    std::size_t NextAwake(std::size_t from) const;
    /// After the step of the row in `slot`: it sleeps when its next step would do nothing.
    void Settle(std::size_t slot, engine::GameObject* row, CheckFish* check, const engine::Camera* mainCamera,
                bool maySleep);

private:
    enum class State : uint8_t { Awake, Asleep, Idle };
    struct Record {
        engine::Ref<engine::GameObject> row;
        engine::Ref<CheckFish> check;
        float y = 0;
        State state = State::Awake;
        bool watched = false;
        bool told = false;
    };
    void Let(Record& r);
    void Follow(Record& r, uint32_t slot, engine::GameObject* row, CheckFish* check);
    void SetAwake(std::size_t slot, bool on);
    // A sleeper the view reaches: awake, visited in this pass.
    void Rouse(uint32_t slot);

    std::vector<Record> records_;
    // Bit per slot: visited in the pass.
    std::vector<uint64_t> awake_;
    SleepersByHeight sleepers_;
    // The widest margin among the sleepers.
    float sleepOffset_ = 0;
};

} // namespace game
