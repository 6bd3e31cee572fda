#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// A keyed table that walks its values in the order they were added, with constant-time
/// lookup by key. Keys are unique: `Add` refuses a key that is already present.
template <class K, class V> class OrderedTable {
public:
    using const_iterator = typename std::vector<V>::const_iterator;

    /// Adds `value` under `key` at the end; returns false (and changes nothing) when the
    /// key is already present.
    bool Add(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, values_.size());
        if (!inserted) return false;
        keys_.push_back(key);
        values_.push_back(std::move(value));
        return true;
    }
    /// Replaces the value under `key`, or adds it at the end when absent.
    void Set(const K& key, V value) {
        if (V* held = Find(key)) {
            *held = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool Contains(const K& key) const { return index_.count(key) != 0; }
    /// The value under `key`, or nullptr.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &values_[it->second];
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &values_[it->second];
    }
    /// The value under `key`; the key must be present (std::out_of_range otherwise).
    const V& At(const K& key) const { return values_[index_.at(key)]; }
    const V& operator[](const K& key) const { return At(key); }

    std::size_t Count() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    /// Keys in insertion order.
    const std::vector<K>& Keys() const { return keys_; }
    /// Values in insertion order.
    const std::vector<V>& Values() const { return values_; }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }

    void Clear() {
        index_.clear();
        keys_.clear();
        values_.clear();
    }

private:
    std::unordered_map<K, std::size_t> index_;
    std::vector<K> keys_;
    std::vector<V> values_;
};

} // namespace game
