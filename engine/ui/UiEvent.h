#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners a widget calls (a button's onClick, a slider's onValueChanged).
/// Listeners may add or remove listeners, their own included, while being called: removed
/// ones are skipped and dropped after the call; added ones are called from the next time.
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    /// Names a listener for RemoveListener; 0 is none.
    using Handle = uint32_t;

    Handle AddListener(Listener listener) {
        entries_.push_back({nextHandle_, std::make_unique<Listener>(std::move(listener)), false});
        return nextHandle_++;
    }
    void RemoveListener(Handle handle) {
        for (Entry& e : entries_) {
            if (e.handle == handle) e.removed = true;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.removed = true;
        Compact();
    }
    /// Listeners not removed.
    int listenerCount() const {
        int n = 0;
        for (const Entry& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].removed) continue;
            // The function object is on the heap, so a listener added during the call cannot move it.
            Listener* fn = entries_[i].fn.get();
            (*fn)(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Handle handle;
        std::unique_ptr<Listener> fn;
        bool removed;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    Handle nextHandle_ = 1;
    int depth_ = 0;
};

} // namespace engine
