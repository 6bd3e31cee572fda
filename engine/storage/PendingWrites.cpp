/*
 * Keeps the latest change per key, plus a flag for a removal of everything that comes before them.
 */
#include "engine/storage/PendingWrites.h"

#include <utility>

namespace engine {

void PendingWrites::Set(std::string_view key, Change change) {
    auto found = changes_.find(key);
    if (found != changes_.end()) {
        found->second = std::move(change);
    } else {
        changes_.emplace(std::string(key), std::move(change));
    }
}

void PendingWrites::EraseAll() {
    changes_.clear();
    // Changes set after this stay beside the flag, so a writer must apply the removal first.
    erasedAll_ = true;
}

const PendingWrites::Change* PendingWrites::Find(std::string_view key) const {
    auto found = changes_.find(key);
    return found == changes_.end() ? nullptr : &found->second;
}

void PendingWrites::Clear() {
    changes_.clear();
    erasedAll_ = false;
}

} // namespace engine
