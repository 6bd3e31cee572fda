/*
 * Hands out object ids from reusable slots, raising a slot's generation on release so that ids
 * from its earlier use fail the Alive test.
 */
#include "engine/core/Object.h"

namespace engine {

ObjectId ObjectRegistry::Acquire() {
    if (!generations_) {
        generations_ = new std::vector<uint32_t>();
        free_ = new std::vector<uint32_t>();
    }
    if (!free_->empty()) {
        const uint32_t index = free_->back();
        free_->pop_back();
        return {index, (*generations_)[index]};
    }
    generations_->push_back(1);
    return {static_cast<uint32_t>(generations_->size() - 1), 1};
}

void ObjectRegistry::Release(ObjectId id) {
    if (!Alive(id)) return;
    uint32_t& gen = (*generations_)[id.index];
    // Skips 0 on wrap-around: 4294967295 goes to 1.
    gen = gen + 1 == 0 ? 1 : gen + 1;
    free_->push_back(id.index);
}

} // namespace engine
