#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

/// The default store: one SQLite file with a WAL journal; every set is committed at once.
/// A file that is corrupt or cannot be read is moved aside (renamed with a ".corrupt-…"
/// suffix, never deleted), a fresh store is started, and the log says so in one line.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens or creates the store at `path`, creating its folder. Returns nullptr (and
    /// logs why) only when not even a fresh file can be made there.
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    ~SqliteStore() override;

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const std::string& path() const { return path_; }

private:
    struct Impl;
    SqliteStore(std::string path, std::unique_ptr<Impl> impl);
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
