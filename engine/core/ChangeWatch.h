#pragma once

#include <cstdint>

namespace engine {

/// Hears of changes to the transforms and objects that name it: a transform's world values
/// (see Transform::Watch) or an object's own active flag (see GameObject::Watch). Each of
/// them names at most one watch, with a key the watch chose. The call comes in the middle of
/// the change, so it must only take note (no scene changes, nothing made or destroyed).
class ChangeWatch {
public:
    virtual void Changed(uint32_t key) = 0;

protected:
    ChangeWatch() = default;
    ChangeWatch(const ChangeWatch&) = default;
    ChangeWatch& operator=(const ChangeWatch&) = default;
    ~ChangeWatch() = default;
};

} // namespace engine
