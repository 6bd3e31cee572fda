/*
 * Compares draw keys over the words in use; one that overflowed equals nothing, not even itself.
 */
#include "engine/ui/UiDrawCache.h"

#include <algorithm>

namespace engine {

bool UiDrawCache::Key::operator==(const Key& other) const {
    if (full_ || other.full_ || size_ != other.size_) return false;
    return std::equal(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(size_), other.words_.begin());
}

} // namespace engine
