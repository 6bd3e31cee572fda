#pragma once

#include "engine/storage/KeyValueStore.h"

#include <memory>
#include <string>

struct sqlite3;

namespace engine {

/// The default store: one SQLite file with a WAL journal (synchronous=NORMAL); every set is
/// its own committed transaction, so a crash or kill keeps every acknowledged write.
/// A file that is not a store (not a database, failing the integrity check on open, tables of
/// another layout, unopenable) is moved aside to "<path>.corrupt-<yyyyMMdd-HHmmss>" together
/// with its "-wal"/"-shm" files (never deleted), a fresh store is started, and the log says
/// so in one line. A busy, locked or unreadable file, or an unwritable place, is not taken
/// for damage: Open fails instead, leaves the file as it is and says why. A missing or empty
/// file beside a leftover journal gets a copy of the journal kept as "<path>.journal-<stamp>-wal"
/// before SQLite opens it (SQLite brings the progress back from it after a crash, or deletes a
/// journal of no store in silence); the log says which. A set the file refuses (disk full) is kept in
/// memory as unsaved and written, with every later change, by the next successful save: sets
/// try again at most once a second, Flush tries at once, closing tries a last time.
/// Reading a key with another type than it holds returns the default. Keys are bound as
/// parameters, so any text is a key. Frame-loop thread only.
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
    std::size_t UnsavedCount() const override;
    bool Flush() override;
    std::string SaveProblem() const override;
    bool Snapshot(std::vector<StoredValue>& out) const override;

    /// The file the store lives in.
    const std::string& path() const { return path_; }

private:
    struct Impl;
    SqliteStore(std::string path, std::unique_ptr<Impl> impl);
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
