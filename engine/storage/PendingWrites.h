#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The changes a store could not make durable yet (the medium refused them), kept in memory
/// in the order of their keys until a save succeeds. Reads consult it before the medium, so
/// the game goes on seeing what it wrote. Bounded by the number of distinct keys.
class PendingWrites {
public:
    /// One change: a value of `kind` (the store's own numbering) or, when `erased`, a removal.
    struct Change {
        int kind = 0;
        int32_t ival = 0;
        double fval = 0;
        std::string sval;
        bool erased = false;
    };

    /// Records `change` for `key`, replacing an earlier change of the key.
    void Set(std::string_view key, Change change);
    /// Records the removal of every key: earlier changes are dropped.
    void EraseAll();
    /// The change waiting for `key`, or nullptr.
    const Change* Find(std::string_view key) const;
    /// Every key was removed since the last successful save (keys not in Find are absent).
    bool erasedAll() const { return erasedAll_; }
    /// Number of waiting changes (a removal of every key counts as one).
    std::size_t size() const { return changes_.size() + (erasedAll_ ? 1 : 0); }
    bool empty() const { return size() == 0; }
    /// Forgets everything (after a successful save).
    void Clear();

    /// The changes by key, for writing them out.
    const std::map<std::string, Change, std::less<>>& changes() const { return changes_; }

private:
    std::map<std::string, Change, std::less<>> changes_;
    bool erasedAll_ = false;
};

} // namespace engine
