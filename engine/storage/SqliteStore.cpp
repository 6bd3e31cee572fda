#include "engine/storage/SqliteStore.h"

#include "engine/log/Log.h"
#include "engine/storage/PendingWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {
namespace {

// These numbers are stored in the kind column and carried in PendingWrites::Change::kind, so
// renumbering them would make existing files read as other types.
enum class Kind { Int = 0, Float = 1, Text = 2 };

// A row fills only the value column its kind names and leaves the other two NULL: the float 1.5 is
// stored with kind 1 and fval 1.5.
constexpr const char* kCreateTable = "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                     "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID";
// CheckSchema compares these names, in this order, with the table in the file. They must match
// kCreateTable, or the store would take its own files for damaged ones and move them aside.
constexpr std::array<const char*, 5> kColumns = {"key", "kind", "ival", "fval", "sval"};
// SQLite finds these files by adding the suffix to the database's name, so they have to be renamed
// together with it.
constexpr std::array<const char*, 3> kSiblings = {"-wal", "-shm", "-journal"};

// What opening found: a usable store, a file whose content is unusable (moved aside), or a
// failure that says nothing about the file (busy, disk full, no permission to create).
enum class OpenResult { Ok, Damaged, Failed };

// Bound text must never be a null pointer: SQLite would store NULL instead of "".
const char* TextData(std::string_view text) { return text.data() ? text.data() : ""; }

// The low byte of an extended result code is its primary code, so the mask makes the test work for
// both forms.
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

// symlink_status looks at the link itself, so a link whose target is gone still counts as a name
// in use.
bool AnyExists(const std::string& base) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(base, ec))) return true;
    for (const char* suffix : kSiblings) {
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    }
    return false;
}

// Renames the store file (when there is one) and its journal files to "<path>.<tag>-<stamp>"
// (+ the same suffixes, so SQLite can still open the kept copy with its journal). Returns the
// new name.
std::optional<std::string> MoveAside(const std::string& path, std::string_view tag, std::string& error) {
    const std::string stem = path + "." + std::string(tag) + "-" + LocalStamp();
    std::string target = stem;
    // Two moves within the same second share a stamp, so the second gets "-2" and the third "-3".
    // A name is also passed over when only one of its journal names is in use, because the
    // journals are renamed to match.
    for (int n = 2; AnyExists(target); ++n) target = stem + "-" + std::to_string(n);

    std::error_code ec;
    // The store file may be absent while its journals exist; those are still moved below.
    if (fs::exists(fs::symlink_status(path, ec))) {
        fs::rename(path, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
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

// The view points into memory SQLite owns and ends with the next step, reset or finalize of the
// statement, so callers copy what they keep. The text is fetched before its length so that the
// byte count belongs to the UTF-8 form. A NULL column gives an empty view.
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
    // Also reached when preparing failed: the statement is then null, finalizing it does nothing,
    // and rc still holds the error from the prepare.
    sqlite3_finalize(statement);
    return rc;
}

// What the first bytes of the store file say, before SQLite touches it.
enum class Header { Fresh, Empty, Database, NotADatabase, Unreadable };

// Whatever is not a regular file counts as Fresh, a folder included; opening it with SQLite then
// fails, and Open sorts out that case.
Header ReadHeader(const std::string& path, std::string& why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return Header::Fresh;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return Header::Unreadable;
    }
    static constexpr char kMagic[] = "SQLite format 3";
    // The array holds 16 bytes, 15 characters and the closing zero, which is exactly how a SQLite
    // 3 file begins. A file of 1 to 15 bytes fails the length test and counts as NotADatabase.
    char head[sizeof kMagic] = {};
    const ssize_t got = ::read(fd, head, sizeof head);
    // Saved before close, which may overwrite errno.
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        why = std::strerror(readError);
        return Header::Unreadable;
    }
    if (got == 0) return Header::Empty;
    return got == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kMagic, sizeof head) == 0
               ? Header::Database
               : Header::NotADatabase;
}

bool NonEmptyFile(const std::string& path) {
    std::error_code ec;
    // On an error file_size returns the largest possible value, which would pass the comparison,
    // so the error code is tested after it.
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

// The lock or busy codes: another program holds the file.
bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

} // namespace

// A value as the store holds it, read from the file or from the unsaved changes.
struct Stored {
    // Only the field that kind names is meaningful; the readers check kind before they use one.
    Kind kind = Kind::Int;
    int32_t ival = 0;
    double fval = 0;
    std::string sval;
};

// Owns the connection, its four prepared statements and the queue of unsaved changes. While
// pending is empty, writes go straight to the file; problem is set by the first refusal and
// cleared together with pending by the Flush that succeeds.
struct SqliteStore::Impl {
    /// Least real time between two tries to save unsaved changes from a set.
    static constexpr std::chrono::seconds kRetryEvery{1};

    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    std::string path;
    PendingWrites pending;
    std::string problem;
    std::chrono::steady_clock::time_point lastTry{};

    // Statements are finalized before the connection closes. An Impl whose Open stopped halfway is
    // fine here, since both calls ignore null pointers.
    ~Impl() {
        for (sqlite3_stmt* s : {get, set, erase, eraseAll}) sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }

    // The parameter hides the member of the same name: reasons for a failed opening go to the
    // caller, while the member only describes failed saves.
    OpenResult Open(std::string& problem);
    // Turns an SQLite error into a message and a verdict: a damage code lets the caller move the
    // file aside, and any other code leaves it in place. Without a connection the text comes from
    // the code alone.
    OpenResult Fail(int code, std::string& problem, std::string_view what) {
        problem = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        if (IsBusy(code)) {
            problem += " (it is in use by another program, such as a second copy of the game; close it and "
                       "start again)";
        }
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    bool CopyLoneJournal(std::optional<std::string>& copy);
    OpenResult CheckIntegrity(std::string& problem);
    OpenResult CheckSchema(std::string& problem, bool& empty);
    bool Prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    }

    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the key must
    // stay alive until the statement has been stepped. The callers bind and step within one call.
    void BindKey(sqlite3_stmt* s, std::string_view key) const {
        sqlite3_bind_text(s, 1, TextData(key), static_cast<int>(key.size()), SQLITE_STATIC);
    }
    void Report(std::string_view action, std::string_view key) const {
        Report(std::string(action) + " \"" + std::string(key) + "\"");
    }
    void Report(const std::string& what) const {
        Log::Error("Store: cannot " + what + " in " + path + ": " + sqlite3_errmsg(db));
    }
    // The value under `key`: an unsaved change first, then the file. False when absent.
    bool Lookup(std::string_view key, Stored& out) const {
        if (const PendingWrites::Change* change = pending.Find(key)) {
            if (change->erased) return false;
            out.kind = static_cast<Kind>(change->kind);
            out.ival = change->ival;
            out.fval = change->fval;
            out.sval = change->sval;
            return true;
        }
        // The rows still in the file are older than the waiting removal, so they must not be seen.
        // Keys set after the removal were already found above.
        if (pending.erasedAll()) return false;
        BindKey(get, key);
        const int rc = sqlite3_step(get);
        const bool found = rc == SQLITE_ROW;
        if (found) {
            out.kind = static_cast<Kind>(sqlite3_column_int(get, 0));
            out.ival = static_cast<int32_t>(sqlite3_column_int64(get, 1));
            out.fval = sqlite3_column_double(get, 2);
            if (out.kind == Kind::Text) out.sval = ColumnText(get, 3);
        } else if (rc != SQLITE_DONE) {
            Report("read", key);
        }
        // A statement left on its row would keep a read transaction open and could not be bound
        // again. The text has been copied into out by now, so the reset does not cut it off.
        sqlite3_reset(get);
        return found;
    }

    // One statement of a change; false when the file refused it.
    bool Step(std::string_view key, const PendingWrites::Change& change) {
        // Write calls this outside a transaction, where the statement commits by itself; Flush
        // calls it inside one, where nothing lasts until the COMMIT.
        sqlite3_stmt* statement = change.erased ? erase : set;
        BindKey(statement, key);
        if (!change.erased) {
            const auto kind = static_cast<Kind>(change.kind);
            sqlite3_bind_int(set, 2, change.kind);
            if (kind == Kind::Int) {
                sqlite3_bind_int(set, 3, change.ival);
            } else {
                // Bindings survive sqlite3_reset, so each unused column is set to NULL explicitly;
                // otherwise an int saved after a text would carry the earlier text along.
                sqlite3_bind_null(set, 3);
            }
            if (kind == Kind::Float) {
                sqlite3_bind_double(set, 4, change.fval);
            } else {
                sqlite3_bind_null(set, 4);
            }
            if (kind == Kind::Text) {
                sqlite3_bind_text(set, 5, TextData(change.sval), static_cast<int>(change.sval.size()),
                                  SQLITE_STATIC);
            } else {
                sqlite3_bind_null(set, 5);
            }
        }
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    }
    bool StepEraseAll() {
        const bool done = sqlite3_step(eraseAll) == SQLITE_DONE;
        sqlite3_reset(eraseAll);
        return done;
    }

    // A change the file refused is kept as unsaved; the first refusal of a spell says so.
    void Refused(std::string_view what) {
        // The member problem is still empty only at the first refusal since saving last worked, so
        // a full disk gives one log entry rather than one for each set.
        const bool first = problem.empty();
        problem = sqlite3_errmsg(db);
        lastTry = std::chrono::steady_clock::now();
        if (first) {
            Log::Error("Store: cannot save " + std::string(what) + " in " + path + ": " + problem +
                       "; the change is kept and saved as soon as the file takes it again");
        }
    }
    void Write(std::string_view key, PendingWrites::Change change) {
        if (!pending.empty()) {
            // Later changes wait behind the earlier ones, so the file never gets them out of order.
            pending.Set(key, std::move(change));
            // A set tries the queue again at most once a second: after a refusal at 10.0 s, a set
            // at 10.4 s only queues, and one at 11.0 s tries to write everything, itself included.
            if (std::chrono::steady_clock::now() - lastTry >= kRetryEvery) Flush();
            return;
        }
        if (Step(key, change)) return;
        // The change is moved only after Step has failed, because Step binds a pointer into its
        // text.
        pending.Set(key, std::move(change));
        Refused("\"" + std::string(key) + "\"");
    }
    void WriteEraseAll() {
        if (!pending.empty()) {
            // Queued rather than run at once, so it keeps its place: it drops the changes waiting
            // before it and precedes those that follow.
            pending.EraseAll();
            if (std::chrono::steady_clock::now() - lastTry >= kRetryEvery) Flush();
            return;
        }
        if (StepEraseAll()) return;
        pending.EraseAll();
        Refused("the removal of every key");
    }
    // Writes every unsaved change in one transaction; true when none is left.
    bool Flush() {
        if (pending.empty()) return true;
        lastTry = std::chrono::steady_clock::now();
        // IMMEDIATE asks for the write lock at the start, so a file held by another writer is
        // noticed before any change is applied.
        bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        // The removal must run before the changes, which were all made after it. With a = 1
        // waiting, then DeleteAll, then b = 2, the queue holds the flag and b; run the other way
        // round, b would be deleted again.
        if (ok && pending.erasedAll()) ok = StepEraseAll();
        for (const auto& [key, change] : pending.changes()) {
            if (!ok) break;
            ok = Step(key, change);
        }
        if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            // Read before the ROLLBACK, which would replace the message.
            problem = sqlite3_errmsg(db);
            // Autocommit is off only while a transaction is open. It is on when BEGIN failed or
            // SQLite has already rolled back by itself, and then there is nothing to undo.
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        Log::Info("Store: saving works again in " + path + "; " + std::to_string(pending.size()) +
                  " waiting changes are saved");
        // Only after the COMMIT: until then the queue is the sole sure copy of these changes.
        pending.Clear();
        problem.clear();
        return true;
    }
};

OpenResult SqliteStore::Impl::Open(std::string& problem) {
    // SQLite would tidy up (and so lose) the journal files of a file it cannot read; a file
    // without the database header is recognised here before SQLite touches anything.
    std::string why;
    const Header header = ReadHeader(path, why);
    if (header == Header::Unreadable) {
        // Not damage: the progress may be whole, the game only may not read it.
        problem = "it cannot be read (" + why +
                  "); it was left as it is, so no progress is lost: give the "
                  "game read and write access to it, or close the program that holds it";
        return OpenResult::Failed;
    }
    if (header == Header::NotADatabase) {
        problem = "it is not a database";
        return OpenResult::Damaged;
    }
    std::optional<std::string> journalCopy;
    if ((header == Header::Fresh || header == Header::Empty) && !CopyLoneJournal(journalCopy)) {
        problem = "a journal of an earlier store lies beside it and could not be copied aside";
        return OpenResult::Failed;
    }
    if (header == Header::Empty && !journalCopy)
        Log::Warning("Store: " + path + " is empty (0 bytes); a new store starts in it");
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::error_code ec;
        // A folder in the file's place is of no use as it stands; a file that cannot be opened
        // or a missing one that cannot be created is a problem of the place, not damage.
        const bool folder = fs::is_directory(path, ec);
        Fail(rc, problem, "cannot open");
        return folder ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    // Only reads until the file is known to be a store, so a file moved aside is kept as found.
    if (const OpenResult r = CheckIntegrity(problem); r != OpenResult::Ok) return r;
    bool empty = false;
    if (const OpenResult r = CheckSchema(problem, empty); r != OpenResult::Ok) return r;

    // A store made now holds nothing yet: the switch to WAL and the first table are not worth
    // waiting for the disk (a power cut in between leaves a file the next start finds empty or
    // damaged, with nothing in it to lose). From the first change on the writes are durable.
    const bool brandNew = empty && !journalCopy;
    if (brandNew) sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    std::string journal;
    rc = EachRow(db, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journal = ColumnText(row, 0); });
    if (rc != SQLITE_DONE) return Fail(rc, problem, "cannot switch to the WAL journal");
    if (journal != "wal")
        Log::Warning("Store: " + path + " keeps a " + journal + " journal (WAL unavailable)");

    if (journalCopy) {
        const std::string was = header == Header::Empty ? " was empty (0 bytes)" : " was missing";
        if (!empty) {
            Log::Warning("Store: " + path + was + "; its progress came back from the journal beside it, as after a "
                         "crash (a copy of the journal is kept as " + *journalCopy + ")");
        } else {
            Log::Error("Store: " + path + was + ", and a journal without its store cannot be read back; a copy of "
                       "the journal is kept as " + *journalCopy + " and an empty store starts");
        }
    }
    if (empty) {
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, problem, "cannot create the table");
        // A new store's first pages would otherwise live only in its journal, leaving an empty
        // file beside it until the first checkpoint.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, problem, "cannot set synchronous mode");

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

// A journal beside a missing or empty store file: after a crash of a new store it is where the
// progress lives, and SQLite brings it back; a journal that belongs to no store SQLite deletes
// in silence. A copy is kept either way, before SQLite touches it, and the log says which it was.
bool SqliteStore::Impl::CopyLoneJournal(std::optional<std::string>& copy) {
    // The "-shm" file is left out because it is only an index of the write-ahead log, which SQLite
    // can rebuild.
    const char* suffixes[] = {"-wal", "-journal"};
    std::string stem;
    for (const char* suffix : suffixes) {
        if (!NonEmptyFile(path + suffix)) continue;
        // The stem is chosen once, so when both journals exist their copies share a name and
        // differ only in the suffix.
        if (stem.empty()) {
            stem = path + ".journal-" + LocalStamp();
            for (int n = 2; AnyExists(stem); ++n) stem = path + ".journal-" + LocalStamp() + "-" + std::to_string(n);
        }
        std::error_code ec;
        fs::copy_file(path + suffix, stem + suffix, ec);
        if (ec) {
            Log::Error("Store: the journal " + path + suffix + " lies beside a missing or empty store and cannot be "
                       "copied aside (" + ec.message() + "); it was left as it is");
            return false;
        }
        copy = stem + suffix;
    }
    return true;
}

// quick_check returns a single row "ok", or rows describing problems, of which the first is kept
// for the message. A check that cannot run goes through Fail, so a busy file is not mistaken for a
// damaged one.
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

// A file without tables is Ok and sets empty, which tells Open to create the table. Otherwise kv
// must be the only table: kv beside a second one gives a count of 2 and the verdict Damaged.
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
    // Compares number, names and order of the columns, but not their declared types.
    if (!std::equal(columns.begin(), columns.end(), kColumns.begin(), kColumns.end())) {
        problem = "its table has other columns";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

// Makes at most two attempts: one on the file as it is and, if that finds damage, one on a fresh
// file after the old one was moved. It returns nullptr when no store could be opened.
std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    // The error is not examined here; without the folder, opening the file fails below and gives
    // the reason.
    if (!parent.empty()) fs::create_directories(parent, ec);

    auto impl = std::make_unique<Impl>();
    impl->path = path;
    std::string problem;
    const OpenResult first = impl->Open(problem);
    if (first == OpenResult::Ok) return std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(impl)));
    // Closes the connection first, so that the files are not renamed while SQLite has them open.
    impl.reset();
    if (first == OpenResult::Failed) {
        Log::Error("Store: cannot open " + path + " (" + problem + ")");
        return nullptr;
    }

    std::string moveError;
    const std::optional<std::string> aside = MoveAside(path, "corrupt", moveError);
    if (!aside) {
        Log::Error("Store: " + path + " is unusable (" + problem + ") and could not be moved aside (" +
                   moveError + "); it was left as it is and no store was opened");
        return nullptr;
    }
    impl = std::make_unique<Impl>();
    impl->path = path;
    std::string freshProblem;
    // Anything but Ok ends the attempt, Damaged included, so files are not moved aside over and
    // over.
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

// The last chance for waiting changes: Flush ignores the one-second pause, and what it cannot
// write is lost with the object.
SqliteStore::~SqliteStore() {
    if (!impl_ || impl_->Flush()) return;
    Log::Error("Store: " + std::to_string(impl_->pending.size()) + " changes could not be saved in " + path_ +
               " before it closed (" + impl_->problem + ")");
}

bool SqliteStore::HasKey(std::string_view key) const {
    Stored value;
    return impl_->Lookup(key, value);
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
    Stored value;
    // Kinds are not converted: a key holding the float 3 gives defaultValue here.
    return impl_->Lookup(key, value) && value.kind == Kind::Int ? value.ival : defaultValue;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    Stored value;
    return impl_->Lookup(key, value) && value.kind == Kind::Float ? static_cast<float>(value.fval)
                                                                  : defaultValue;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Stored value;
    if (impl_->Lookup(key, value) && value.kind == Kind::Text) return std::move(value.sval);
    return std::string(defaultValue);
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    impl_->Write(key, {static_cast<int>(Kind::Int), value, 0, {}, false});
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    impl_->Write(key, {static_cast<int>(Kind::Float), 0, value, {}, false});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    impl_->Write(key, {static_cast<int>(Kind::Text), 0, 0, std::string(value), false});
}

// A removal takes the same path as a set, so it waits behind earlier unsaved changes and hides the
// file's row meanwhile. The kind of 0 is not looked at when erased is true.
void SqliteStore::DeleteKey(std::string_view key) { impl_->Write(key, {0, 0, 0, {}, true}); }

void SqliteStore::DeleteAll() { impl_->WriteEraseAll(); }

std::size_t SqliteStore::UnsavedCount() const { return impl_->pending.size(); }

bool SqliteStore::Flush() { return impl_->Flush(); }

std::string SqliteStore::SaveProblem() const { return impl_->problem; }

// Applies the same precedence as Lookup, but to all keys: the file's rows, unless a removal of
// everything is waiting, then the pending changes over them.
bool SqliteStore::Snapshot(std::vector<StoredValue>& out) const {
    out.clear();
    // The file's values, then the changes it has not taken yet over them.
    std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> values;
    // A kind outside the three known ones matches no case, so such a row is left out of the list.
    const auto put = [&](std::string key, int kind, int32_t i, double f, std::string text) {
        switch (static_cast<Kind>(kind)) {
        case Kind::Int:
            values[std::move(key)] = i;
            break;
        case Kind::Float:
            values[std::move(key)] = static_cast<float>(f);
            break;
        case Kind::Text:
            values[std::move(key)] = std::move(text);
            break;
        }
    };
    if (!impl_->pending.erasedAll()) {
        const int rc =
            EachRow(impl_->db, "SELECT key, kind, ival, fval, sval FROM kv", [&](sqlite3_stmt* row) {
                // The views are copied into strings because they end when EachRow steps to the
                // next row.
                put(std::string(ColumnText(row, 0)), sqlite3_column_int(row, 1), sqlite3_column_int(row, 2),
                    sqlite3_column_double(row, 3), std::string(ColumnText(row, 4)));
            });
        if (rc != SQLITE_DONE) {
            impl_->Report("list the keys");
            // out is filled only at the very end, so it is still empty here, as the interface
            // requires.
            return false;
        }
    }
    for (const auto& [key, change] : impl_->pending.changes()) {
        if (change.erased) {
            values.erase(key);
        } else {
            put(key, change.kind, change.ival, change.fval, change.sval);
        }
    }
    // The query names no order; the map supplies the key order.
    for (auto& [key, value] : values) out.push_back({key, std::move(value)});
    return true;
}

} // namespace engine
