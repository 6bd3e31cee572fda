/*
 * Steps the fish whose frame step can matter and lets the others wait. Each fish has a record in a
 * slot; its state moves between Awake (listed by order in awake_), Asleep (held by height in
 * sleepers_) and Idle (in neither until woken). Step first wakes the sleepers near the hook, then
 * walks awake_ and puts settled fish to sleep. Between passes, changes reported with the slot as
 * key lead through Wake back to List.
 */
#include "game/fish/FishIndex.h"

#include "game/fish/Fish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The test of Fish::FrameStep that lets a fish wait without moving.
bool Far(float y, float hookY) { return std::fabs(y - hookY) >= Fish::kViewDistance; }

} // namespace

// Ends the watches, so no transform, part or fish keeps a pointer to a destroyed index.
FishIndex::~FishIndex() { Clear(); }

float FishIndex::HeightOf(const Fish& fish, const engine::Transform& home, bool flat) {
    const engine::Transform& tr = *fish.transform();
    return flat && tr.parent() == &home ? tr.localPosition().y : tr.position().y;
}

// Switching off clears a watch only if it is this index's own, so a watch set by another stays.
// The slot handed over is the key that Changed receives.
void FishIndex::Watch(Fish& fish, uint32_t slot, bool on) {
    engine::Transform& tr = *fish.transform();
    if (on) {
        tr.Watch(this, slot);
    } else if (tr.watch() == this) {
        tr.Watch(nullptr);
    }
    if (TriggerAnimator* ani = fish.FishAni.get()) {
        engine::GameObject& part = *ani->gameObject();
        if (on) {
            part.Watch(this, slot);
        } else if (part.watch() == this) {
            part.Watch(nullptr);
        }
    }
    fish.index_ = on ? this : nullptr;
    fish.indexSlot_ = slot;
}

void FishIndex::Add(const engine::Ref<Fish>& fish, uint64_t order) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    r.fish = fish;
    r.order = order;
    r.y = 0;
    // Idle rather than Free, because Wake ignores a Free slot and the fish would never be listed.
    r.state = State::Idle;
    r.listed = false;
    if (Fish* f = fish.get()) {
        // A fish leaving another index (it cannot be in two lists) stops being watched there.
        if (f->index_ && f->index_ != this) f->index_->Remove(f);
        Watch(*f, slot, true);
        Wake(slot);
    }
}

void FishIndex::Remove(Fish* fish) {
    if (!fish || fish->index_ != this) return;
    const uint32_t slot = fish->indexSlot_;
    Watch(*fish, slot, false);
    Record& r = records_[slot];
    // Must come before the record is reset: Unsleep needs the stored height to find the sleeper's
    // entry.
    if (r.state == State::Asleep) Unsleep(slot);
    if (r.listed) {
        const auto it = std::find(awake_.begin(), awake_.end(), slot);
        if (stepping_ && static_cast<std::size_t>(it - awake_.begin()) <= cursor_ && cursor_ > 0) --cursor_;
        awake_.erase(it);
    }
    r = Record{};
    free_.push_back(slot);
}

void FishIndex::Clear() {
    for (Record& r : records_) {
        if (Fish* f = r.fish.get(); f && f->index_ == this) Watch(*f, 0, false);
    }
    records_.clear();
    free_.clear();
    awake_.clear();
    sleepers_.clear();
    cursor_ = 0;
}

std::size_t FishIndex::AwakeCount() const {
    return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                  [](const Record& r) { return r.state == State::Awake; }));
}

void FishIndex::List(uint32_t slot) {
    Record& r = records_[slot];
    r.state = State::Awake;
    // During a pass a fish that fell asleep or idle still has its entry, so setting the state
    // again is enough; a second entry would step it twice.
    if (r.listed) return;
    r.listed = true;
    const uint64_t order = r.order;
    const auto at = std::lower_bound(awake_.begin(), awake_.end(), order,
                                     [this](uint32_t s, uint64_t o) { return records_[s].order < o; });
    // With the cursor at 4, an insertion at 2 moves the fish being stepped to 5; the cursor
    // follows, and the loop goes on at 6 without stepping that fish again.
    const auto pos = static_cast<std::size_t>(at - awake_.begin());
    awake_.insert(at, slot);
    // Woken by a fish stepped later in the lists: it waits for the next pass, as in a full walk.
    if (stepping_ && pos <= cursor_) ++cursor_;
}

void FishIndex::Wake(uint32_t slot) {
    if (slot >= records_.size()) return;
    Record& r = records_[slot];
    switch (r.state) {
    case State::Free:
    case State::Awake:
        return;
    case State::Asleep:
        Unsleep(slot);
        break;
    case State::Idle:
        break;
    }
    List(slot);
}

void FishIndex::Sleep(uint32_t slot, float y) {
    Record& r = records_[slot];
    r.state = State::Asleep;
    // Kept as the key for Unsleep, which must erase with the same height that was inserted.
    r.y = y;
    sleepers_.Insert(y, slot);
}

void FishIndex::Unsleep(uint32_t slot) {
    sleepers_.Erase(records_[slot].y, slot);
    records_[slot].state = State::Idle;
}

void FishIndex::WakeNear(float hookY) {
    // |y - hookY| only grows away from the hook on either side (rounding keeps the order),
    // so the sleepers within reach are one run around the hook's height.
    sleepers_.WakeAround(hookY, [hookY](float y) { return !Far(y, hookY); }, [this](uint32_t slot) { List(slot); });
}

void FishIndex::WakeAll() {
    sleepers_.WakeAll([this](uint32_t slot) { List(slot); });
}

void FishIndex::Step(float hookY, const engine::Transform& home, bool flat) {
    // A NaN or infinite hook height has no place in the height order, so every sleeper is woken
    // instead of searched for.
    if (std::isfinite(hookY)) {
        WakeNear(hookY);
    } else {
        WakeAll();
    }
    stepping_ = true;
    // The size is read again each round, so a fish woken further along the list is still stepped
    // in this pass.
    for (cursor_ = 0; cursor_ < awake_.size(); ++cursor_) {
        const uint32_t slot = awake_[cursor_];
        if (records_[slot].state != State::Awake) continue;
        Fish* f = records_[slot].fish.get();
        // Such a fish goes Idle, not Asleep: the hook coming near does not wake it, only a call to
        // Wake does.
        if (!f || !f->NeedsFrameStep()) {
            records_[slot].state = State::Idle;
            continue;
        }
        f->FrameStep(hookY, HeightOf(*f, home, flat));
        // The step may have changed this record, for instance by removing the fish. It is looked
        // up by slot again because adding a fish can move records_.
        if (records_[slot].state != State::Awake) continue;
        const float y = HeightOf(*f, home, flat);
        if (!f->Settled(hookY, y)) continue;
        // Its world values are kept from now on, so a change above it reaches its watch.
        (void)f->transform()->position();
        Sleep(slot, y);
    }
    stepping_ = false;
    // Stale entries are dropped only after the loop, so positions stay valid while the cursor
    // walks; clearing `listed` lets List insert the slot again later.
    std::erase_if(awake_, [this](uint32_t slot) {
        Record& r = records_[slot];
        if (r.state == State::Awake) return false;
        r.listed = false;
        return true;
    });
}

} // namespace game
