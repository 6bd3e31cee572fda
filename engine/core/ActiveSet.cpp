/*
 * Keeps items_ sorted by activeKey, so adding and removing both find their place by binary search.
 */
#include "engine/core/ActiveSet.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

namespace {
bool KeyBefore(uint64_t key, const Component* c) { return key < c->activeKey(); }
bool Below(const Component* c, uint64_t key) { return c->activeKey() < key; }
} // namespace

void ActiveSet::Add(Component* c) {
    items_.insert(std::upper_bound(items_.begin(), items_.end(), c->activeKey(), KeyBefore), c);
    ++version_;
}

void ActiveSet::Remove(Component* c) {
    // Keys may repeat, so equal ones are walked until the pointer matches. The key must still be
    // the one used in Add.
    auto at = std::lower_bound(items_.begin(), items_.end(), c->activeKey(), Below);
    while (at != items_.end() && (*at)->activeKey() == c->activeKey() && *at != c) ++at;
    if (at != items_.end() && *at == c) {
        items_.erase(at);
        ++version_;
    }
}

} // namespace engine
