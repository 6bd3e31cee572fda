#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

/// The components of one kind (renderers, trigger areas) that are active and enabled now, in
/// the order of a key each gives itself (Component::TrackIn), kept as they are enabled,
/// disabled and destroyed, so a system walks what takes part instead of every component of its
/// kind. Not owned by the components; it must outlive them.
class ActiveSet {
public:
    const std::vector<Component*>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    /// Rises with every member added or removed; for lists worked out from the members.
    uint64_t version() const { return version_; }

    // Kept by Scene and Component as a member's state changes.
    void Add(Component* c);
    void Remove(Component* c);

private:
    std::vector<Component*> items_;
    uint64_t version_ = 0;
};

} // namespace engine
