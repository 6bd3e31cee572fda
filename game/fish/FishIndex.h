#pragma once

#include "game/fish/SleepersByHeight.h"

#include "engine/core/ChangeWatch.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Fish;

/// The factory's fish, kept so that its end-of-frame pass visits only those whose step can
/// change something. A fish that swims hidden far from the hook, enabled and not caught, has
/// a step that does nothing; it sleeps, ordered by height, until the hook comes within
/// Fish::kViewDistance of it or something that step reads changes: its transform (watched,
/// also through its parents), its visible part's active flag (watched), its sequences and
/// its caught flag (the fish wakes itself), its enabled flag (the fish's OnDisable ends its
/// sequences). A fish without a running sequence is not visited at all until one starts.
/// Fish that are visited are stepped in the order of the factory's lists, as the full walk
/// does.
class FishIndex final : public engine::ChangeWatch {
public:
    FishIndex() = default;
    FishIndex(const FishIndex&) = delete;
    FishIndex& operator=(const FishIndex&) = delete;
    ~FishIndex();

    /// Takes in a fish of the factory's lists; `order` is its place in them (lower steps
    /// first). It is visited in the next pass.
    void Add(const engine::Ref<Fish>& fish, uint64_t order);
    /// Lets a fish go (it leaves the factory's lists); its watches end.
    void Remove(Fish* fish);
    /// Lets every fish go.
    void Clear();
    /// Fish taken in and not let go (gone ones included).
    std::size_t size() const { return records_.size() - free_.size(); }
    /// Fish visited in the next pass, and fish asleep.
    std::size_t AwakeCount() const;
    std::size_t SleepingCount() const { return sleepers_.size(); }

    /// The fish in `slot` must be visited in the next pass (or in this one, when it comes
    /// later in the lists than the fish being stepped).
    void Wake(uint32_t slot);
    void Changed(uint32_t key) override { Wake(key); }

    /// One end-of-frame pass: steps every fish that is awake or within reach of the hook at
    /// `hookY`, in list order; a fish whose height is read from its local position while
    /// `flat` (it hangs right under `home`, which is untransformed at the root).
    void Step(float hookY, const engine::Transform& home, bool flat);

    /// The height a fish's step reads.
    static float HeightOf(const Fish& fish, const engine::Transform& home, bool flat);

private:
    enum class State : uint8_t { Free, Awake, Asleep, Idle };
    struct Record {
        engine::Ref<Fish> fish;
        uint64_t order = 0;
        float y = 0;
        State state = State::Free;
        bool listed = false; // in awake_
    };
    void List(uint32_t slot);
    void Sleep(uint32_t slot, float y);
    void Unsleep(uint32_t slot);
    void WakeNear(float hookY);
    void WakeAll();
    void Watch(Fish& fish, uint32_t slot, bool on);

    std::vector<Record> records_;
    std::vector<uint32_t> free_;
    // Slots to visit, by order; entries whose state is no longer Awake are dropped after a pass.
    std::vector<uint32_t> awake_;
    SleepersByHeight sleepers_;
    std::size_t cursor_ = 0;
    bool stepping_ = false;
};

} // namespace game
