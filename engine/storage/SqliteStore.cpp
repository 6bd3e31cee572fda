#include "engine/storage/SqliteStore.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

enum class Kind { Int = 0, Float = 1, Text = 2 };

constexpr const char* kCreateTable = "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                     "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
constexpr std::array<const char*, 5> kColumns = {"key", "kind", "ival", "fval", "sval"};
constexpr std::array<const char*, 3> kSiblings = {"-wal", "-shm", "-journal"};

// What opening found: a usable store, a file whose content is unusable (moved aside), or a
// failure that says nothing about the file (busy, disk full, no permission to create).
enum class OpenResult { Ok, Damaged, Failed };

// Bound text must never be a null pointer: SQLite would store NULL instead of "".
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string LocalStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buffer;
}

bool AnyExists(const std::string& base) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(base, ec))) return true;
    for (const char* suffix : kSiblings) {
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    }
    return false;
}

// Renames the store file and its journal files to "<path>.corrupt-<stamp>" (+ the same
// suffixes, so SQLite can still open the kept copy with its journal). Returns the new name.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".corrupt-" + LocalStamp();
    std::string target = stem;
    for (int n = 2; AnyExists(target); ++n) target = stem + "-" + std::to_string(n);

    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : kSiblings) {
        const std::string sibling = path + suffix;
        if (!fs::exists(fs::symlink_status(sibling, ec))) continue;
        fs::rename(sibling, target + suffix, ec);
        // A journal left behind would be replayed into the fresh store, so this is fatal too.
        if (ec) {
            error = "moving " + sibling + ": " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

// Runs `sql` and hands every result row to `row`; returns SQLITE_DONE when all went well.
template <class Row> int EachRow(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    }
    sqlite3_finalize(statement);
    return rc;
}

// True for a missing or empty file (a new store) and for a file that starts like a database.
bool HasDatabaseHeader(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return true;
    const auto size = fs::file_size(path, ec);
    if (ec || size == 0) return true;
    static constexpr char kMagic[] = "SQLite format 3";
    char head[sizeof kMagic] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(head, sizeof head);
    return in.gcount() == static_cast<std::streamsize>(sizeof head) &&
           std::memcmp(head, kMagic, sizeof head) == 0;
}

} // namespace

struct SqliteStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::string path;

    ~Impl() {
        for (sqlite3_stmt* s : {get, set, erase, eraseAll}) sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }

    OpenResult Open(std::string& problem);
    OpenResult Fail(int code, std::string& problem, std::string_view what) {
        problem = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    OpenResult CheckIntegrity(std::string& problem);
    OpenResult CheckSchema(std::string& problem, bool& empty);
    bool Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    }

    void BindKey(sqlite3_stmt* s, std::string_view key) const {
        sqlite3_bind_text(s, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    void Report(std::string_view action, std::string_view key) const {
        Report(std::string(action) + " \"" + std::string(key) + "\"");
    }
    void Report(const std::string& what) const {
        Log::Error("Store: cannot " + what + " in " + path + ": " + sqlite3_errmsg(db));
    }
    // Runs the lookup of `key`; `read` sees the row while it is current. False when absent.
    template <class Read> bool Lookup(std::string_view key, Read&& read) const {
        BindKey(get, key);
        const int rc = sqlite3_step(get);
        const bool found = rc == SQLITE_ROW;
        if (found) {
            read(static_cast<Kind>(sqlite3_column_int(get, 0)));
        } else if (rc != SQLITE_DONE) {
            Report("read", key);
        }
        sqlite3_reset(get);
        return found;
    }
    void Store(std::string_view key, Kind kind, int32_t ival, double fval, std::string_view sval) {
        BindKey(set, key);
        sqlite3_bind_int(set, 2, static_cast<int>(kind));
        if (kind == Kind::Int) {
            sqlite3_bind_int(set, 3, ival);
        } else {
            sqlite3_bind_null(set, 3);
        }
        if (kind == Kind::Float) {
            sqlite3_bind_double(set, 4, fval);
        } else {
            sqlite3_bind_null(set, 4);
        }
        if (kind == Kind::Text) {
            sqlite3_bind_text(set, 5, TextData(sval), static_cast<int>(sval.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(set, 5);
        }
        if (sqlite3_step(set) != SQLITE_DONE) Report("save", key);
        sqlite3_reset(set);
    }
};

OpenResult SqliteStore::Impl::Open(std::string& problem) {
    // SQLite would tidy up (and so lose) the journal files of a file it cannot read; a file
    // without the database header is recognised here before SQLite touches anything.
    if (!HasDatabaseHeader(path)) {
        problem = "it is not a database";
        return OpenResult::Damaged;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::error_code ec;
        // An existing file that cannot even be opened (a folder, unreadable) is of no use as
        // it stands; a missing one that cannot be created is a problem of the place.
        const bool exists = fs::exists(path, ec);
        Fail(rc, problem, "cannot open");
        return exists ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Only reads until the file is known to be a store, so a file moved aside is kept as found.
    if (const OpenResult r = CheckIntegrity(problem); r != OpenResult::Ok) return r;
    bool empty = false;
    if (const OpenResult r = CheckSchema(problem, empty); r != OpenResult::Ok) return r;

    std::string journal;
    rc = EachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); });
    if (rc != SQLITE_DONE) return Fail(rc, problem, "cannot switch to the WAL journal");
    if (journal != "wal")
        Log::Warning("Store: " + path + " keeps a " + journal + " journal (WAL unavailable)");

    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, problem, "cannot set synchronous mode");
    if (empty) {
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, problem, "cannot create the table");
    }

    if (!Prepare("SELECT kind, ival, fval, sval FROM kv WHERE key = ?1", &get) ||
        !Prepare("INSERT INTO kv (key, kind, ival, fval, sval) VALUES (?1, ?2, ?3, ?4, ?5) "
                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
                 "fval = excluded.fval, sval = excluded.sval",
                 &set) ||
        !Prepare("DELETE FROM kv WHERE key = ?1", &erase) || !Prepare("DELETE FROM kv", &eraseAll)) {
        return Fail(sqlite3_errcode(db), problem, "cannot prepare statements");
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        Log::Error("Store: " + path + " is read-only; changes will not be saved");
    }
    return OpenResult::Ok;
}

OpenResult SqliteStore::Impl::CheckIntegrity(std::string& problem) {
    std::string verdict;
    const int rc = EachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = ColumnText(row, 0);
    });
    if (rc != SQLITE_DONE) return Fail(rc, problem, "cannot read it");
    if (verdict != "ok") {
        problem = "integrity check failed: " + verdict;
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

OpenResult SqliteStore::Impl::CheckSchema(std::string& problem, bool& empty) {
    int count = 0;
    bool hasKv = false;
    int rc = EachRow(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                     [&](sqlite3_stmt* row) {
                         ++count;
                         hasKv |= ColumnText(row, 0) == "kv";
                     });
    if (rc != SQLITE_DONE) return Fail(rc, problem, "cannot read its tables");

    empty = count == 0;
    if (empty) return OpenResult::Ok;
    if (!hasKv || count != 1) {
        problem = "it is a database of another layout";
        return OpenResult::Damaged;
    }
    std::vector<std::string> columns;
    rc = EachRow(db, "PRAGMA table_info(kv)",
                 [&](sqlite3_stmt* row) { columns.emplace_back(ColumnText(row, 1)); });
    if (rc != SQLITE_DONE) return Fail(rc, problem, "cannot read its columns");
    if (!std::equal(columns.begin(), columns.end(), kColumns.begin(), kColumns.end())) {
        problem = "its table has other columns";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    auto impl = std::make_unique<Impl>();
    impl->path = path;
    std::string problem;
    const OpenResult first = impl->Open(problem);
    if (first == OpenResult::Ok) return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(impl)));
    impl.reset();
    if (first == OpenResult::Failed) {
        Log::Error("Store: cannot open " + path + " (" + problem + ")");
        return nullptr;
    }

    std::string moveError;
    const std::optional<std::string> aside = MoveAside(path, moveError);
    if (!aside) {
        Log::Error("Store: " + path + " is unusable (" + problem + ") and could not be moved aside (" +
                   moveError + "); it was left as it is and no store was opened");
        return nullptr;
    }
    impl = std::make_unique<Impl>();
    impl->path = path;
    std::string freshProblem;
    if (impl->Open(freshProblem) != OpenResult::Ok) {
        Log::Error("Store: " + path + " was unusable (" + problem + "); moved it to " + *aside +
                   ", but a fresh store could not be created (" + freshProblem + ")");
        return nullptr;
    }
    Log::Error("Store: " + path + " was unusable (" + problem + "); moved it to " + *aside +
               " and started an empty store");
    return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(impl)));
}

SqliteStore::SqliteStore(std::string path, std::unique_ptr<Impl> impl)
    : path_(std::move(path)), impl_(std::move(impl)) {}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::HasKey(std::string_view key) const {
    return impl_->Lookup(key, [](Kind) {});
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
    int32_t result = defaultValue;
    impl_->Lookup(key, [&](Kind kind) {
        if (kind == Kind::Int) result = static_cast<int32_t>(sqlite3_column_int64(impl_->get, 1));
    });
    return result;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    impl_->Lookup(key, [&](Kind kind) {
        if (kind == Kind::Float) result = static_cast<float>(sqlite3_column_double(impl_->get, 2));
    });
    return result;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    impl_->Lookup(key, [&](Kind kind) {
        if (kind != Kind::Text) return;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(impl_->get, 3));
        const int size = sqlite3_column_bytes(impl_->get, 3);
        result.assign(text ? text : "", static_cast<size_t>(size));
    });
    return result;
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { impl_->Store(key, Kind::Int, value, 0, {}); }

void SqliteStore::SetFloat(std::string_view key, float value) {
    impl_->Store(key, Kind::Float, 0, value, {});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    impl_->Store(key, Kind::Text, 0, 0, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
    impl_->BindKey(impl_->erase, key);
    if (sqlite3_step(impl_->erase) != SQLITE_DONE) impl_->Report("delete", key);
    sqlite3_reset(impl_->erase);
}

void SqliteStore::DeleteAll() {
    if (sqlite3_step(impl_->eraseAll) != SQLITE_DONE) impl_->Report("delete every key");
    sqlite3_reset(impl_->eraseAll);
}

} // namespace engine
