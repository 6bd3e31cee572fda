/*
 * Holds typed values in an ordered map, one variant per key, for the life of the object. Setters
 * look the key up first and build a key string only when it is new; assigning to an existing entry
 * also replaces its type. Getters return the default both for an absent key and for a value of
 * another type.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

bool MemoryStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives nullptr when the variant holds another type, and nothing is converted: a key
    // set to the float 3 reads as the default here.
    const int32_t* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryStore::SetInt(std::string_view key, int32_t value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
}

void MemoryStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

// The map iterates in key order, which is the order the interface promises for a snapshot.
bool MemoryStore::Snapshot(std::vector<StoredValue>& out) const {
    out.clear();
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return true;
}

} // namespace engine
