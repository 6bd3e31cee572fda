/*
 * Turns a change reported by a transform under a slot number into a wake-up of one index entry.
 * Claim fills a slot and registers its number on the transform, Changed looks that number up, and
 * Release empties the slot and puts the number up for reuse.
 */
#include "engine/render/BoxWatch.h"

#include "engine/core/Transform.h"
#include "engine/render/RendererIndex.h"

namespace engine {

BoxWatch& BoxWatch::Get() {
    // Never destroyed: transforms torn down at exit may still name it.
    static BoxWatch* watch = new BoxWatch();
    return *watch;
}

bool BoxWatch::Claim(Transform& transform, RendererIndex* index, uint32_t entry, uint32_t& slot) {
    if (ChangeWatch* w = transform.drawingWatch()) {
        if (w != this) return false;
        const uint32_t k = transform.drawingWatchKey();
        // The transform's number may be out of date, its slot freed or since given to another
        // transform. Only a slot still naming this transform counts as held; otherwise a new one
        // is taken.
        if (k < slots_.size() && slots_[k].index && slots_[k].transform == &transform) {
            if (slots_[k].index != index || slots_[k].entry != entry) return false;
            slot = k;
            return true;
        }
    }
    uint32_t k;
    if (!free_.empty()) {
        k = free_.back();
        free_.pop_back();
    } else {
        k = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[k] = {index, entry, &transform};
    transform.WatchDrawing(this, k);
    slot = k;
    return true;
}

void BoxWatch::Release(uint32_t slot) {
    if (slot >= slots_.size() || !slots_[slot].index) return;
    // Clearing `index` marks the slot free, so a second Release returns early and the number never
    // enters `free_` twice.
    slots_[slot] = {};
    free_.push_back(slot);
}

void BoxWatch::Changed(uint32_t key) {
    if (key < slots_.size() && slots_[key].index) slots_[key].index->Wake(slots_[key].entry);
}

} // namespace engine
