/*
 * Declares the in-memory store, which overrides the key and value operations and Snapshot but
 * keeps the base class's UnsavedCount, Flush and SaveProblem, since it has no medium that could
 * refuse a change.
 */
#pragma once

#include "engine/storage/KeyValueStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

/// A store that lives in memory only (tests, and a simulated restart that keeps it).
class MemoryStore final : public KeyValueStore {
public:
    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Snapshot(std::vector<StoredValue>& out) const override;

private:
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> values_;
};

} // namespace engine
