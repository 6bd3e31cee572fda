#include "game/fish/RowIndex.h"

#include "game/fish/CheckFish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace game {
void RowIndex::Let(Record& r) {
    if (r.watched) {
        if (engine::GameObject* row = r.row.get()) {
            if (row->transform().watch() == this) row->transform().Watch(nullptr);
            if (row->watch() == this) row->Watch(nullptr);
        }
    }
    if (r.told) {
        if (CheckFish* check = r.check.get(); check && check->wake.watch == this) check->wake = {};
    }
    r = Record{};
}

void RowIndex::Reset(std::size_t count) {
    for (Record& r : records_) Let(r);
    records_.resize(count);
    sleepers_.clear();
    sleepOffset_ = 0;
    awake_.assign((count + 63) / 64, ~uint64_t{0});
    if (count % 64 != 0) awake_.back() = (uint64_t{1} << (count % 64)) - 1;
}

void RowIndex::SetAwake(std::size_t slot, bool on) {
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (on)
        awake_[slot / 64] |= bit;
    else
        awake_[slot / 64] &= ~bit;
}

void RowIndex::Rouse(uint32_t slot) {
    records_[slot].state = State::Awake;
    SetAwake(slot, true);
}

void RowIndex::Wake(uint32_t slot) {
    if (slot >= records_.size()) return;
    Record& r = records_[slot];
    if (r.state == State::Asleep) sleepers_.Erase(r.y, slot);
    r.state = State::Awake;
    SetAwake(slot, true);
}

bool RowIndex::WakeInView(const engine::Camera* cam) {
    if (sleepers_.empty()) {
        sleepOffset_ = 0;
    } else if (cam) {
        // Unturned, the view maps height y to (h/2 + (y - camY) * h / (2 size)) / h, which lies
        // within [-offset, 1 + offset] only while |y - camY| <= (2 offset + 1) size. The band
        // is widened far beyond the rounding of that sum.
        const engine::Transform* t = cam->transform();
        // Unturned as kept (x, y and z zero) is unturned once normalized too; the other way
        // round (a turn too small to outlast the division) only wakes every row, as any turn does.
        const engine::Quaternion q = t->rotation();
        const float camY = t->position().y;
        const float size = cam->orthographicSize;
        const bool plain = q.x == 0 && q.y == 0 && q.z == 0 && std::isfinite(camY) && std::isfinite(size) &&
                           size > 1e-6f && engine::Screen::height > 0 && engine::Screen::width > 0;
        if (!plain) {
            sleepers_.WakeAll([this](uint32_t slot) { Rouse(slot); });
            sleepOffset_ = 0;
            return false;
        }
        const float half = (2 * sleepOffset_ + 1) * size;
        const float margin = 1e-3f * (std::fabs(half) + std::fabs(camY) + 1);
        const float lo = camY - half - margin;
        const float hi = camY + half + margin;
        sleepers_.WakeAround(camY, [lo, hi](float y) { return lo <= y && y <= hi; },
                             [this](uint32_t slot) { Rouse(slot); });
    }
    return true;
}

std::size_t RowIndex::NextAwake(std::size_t from) const {
    std::size_t word = from / 64;
    if (word >= awake_.size()) return records_.size();
    uint64_t bits = awake_[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word >= awake_.size()) return records_.size();
        bits = awake_[word];
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
}

void RowIndex::Follow(Record& r, uint32_t slot, engine::GameObject* row, CheckFish* check) {
    if (r.row.get() != row || r.check.get() != check) {
        Let(r);
        r.row = row;
        r.check = check;
        if (row && row->transform().watch() == nullptr && row->watch() == nullptr) {
            row->transform().Watch(this, slot);
            row->Watch(this, slot);
            r.watched = true;
        }
        if (check && check->wake.watch == nullptr) {
            check->wake = {this, slot};
            r.told = true;
        }
    }
}

void RowIndex::Settle(std::size_t slot, engine::GameObject* row, CheckFish* check, const engine::Camera* mainCamera,
                      bool maySleep) {
    Record& r = records_[slot];
    const auto key = static_cast<uint32_t>(slot);
    Follow(r, key, row, check);
    // Rows watched by another (or twice in the lists) stay awake.
    if (!row || !check || !r.watched || !r.told) return;
    if (!check->checking) {
        r.state = State::Idle;
        SetAwake(slot, false);
        return;
    }
    if (!maySleep || check->targetcCamera.value() || row->activeSelf()) return;
    const float offset = check->scenceOffset;
    // Read here so that a change above the row reaches its watch.
    const float y = row->transform().position().y;
    if (!std::isfinite(offset) || !std::isfinite(y) || check->IsInView(mainCamera)) return;
    r.y = y;
    r.state = State::Asleep;
    SetAwake(slot, false);
    sleepers_.Insert(y, key);
    sleepOffset_ = std::max(sleepOffset_, offset);
}

} // namespace game
