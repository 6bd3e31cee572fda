#pragma once

#include "engine/log/Log.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

/// A free stack of reusable elements (usually component pointers). Get pops the most recently
/// released element or makes a new one; Release pushes it back. Nothing is ever destroyed by
/// the pool.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T)>;

    ObjectPool() = default;
    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    virtual ~ObjectPool() = default;

    /// Makes a new element (the default: a value-initialised T).
    virtual T Create() { return T{}; }

    virtual T Get() {
        T element;
        if (!m_Stack.empty()) {
            element = m_Stack.back();
            m_Stack.pop_back();
        } else {
            element = Create();
            ++CountAll;
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    virtual void Release(T element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(element);
    }

    int CountActive() const { return CountAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(m_Stack.size()); }

    /// Released elements, most recent last (the top of the stack).
    std::vector<T> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    /// Elements ever made by this pool.
    int32_t CountAll = 0;
};

/// A pool of components whose elements are made by the owner's callback
/// (for example, a fresh audio source on the owner's object).
template <class T>
class ComponentPool : public ObjectPool<T*> {
public:
    void Init(std::function<T*()> action) { createAction = std::move(action); }
    T* Create() override { return createAction ? createAction() : nullptr; }

    std::function<T*()> createAction;
};

} // namespace game
