/*
 * Puts SqliteStore before files it may not read, files locked by another connection, journals
 * without their store, a process that ends without closing, and full disks, and checks what Open
 * returns, what survives and what is logged. MakeStore and MakeStoreWithWal prepare files on disk,
 * and a test then opens the store under test at path_ or on a small filesystem. Logged() searches
 * the warnings and errors gathered in problems_, and Entries() lists the folder, which shows
 * whether a file was moved or copied. Where preparation may log something itself, problems_ is
 * cleared before the open that counts.
 */
#include "LoggedProblems.h"
#include "TempDir.h"

#include "engine/storage/SqliteStore.h"
#include "engine/testing/SmallFilesystem.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Saves that cannot be read, files held by another program, journals without their store and
// disks that fill up: none of them may cost progress in silence.
class SqliteStoreFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (dir_.path() / "progress.db").string();
    }

    // A file that cannot be opened gives an empty string, just as an empty file does.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A store holding coins = 1234, closed.
    void MakeStore(const std::string& path) {
        auto store = engine::SqliteStore::Open(path);
        // A failed ASSERT leaves this helper alone; the test that called it goes on.
        ASSERT_NE(store, nullptr);
        store->SetInt("coins", 1234);
    }
    // A store holding coins = 1234 whose change still sits in its WAL, as a kill leaves it.
    void MakeStoreWithWal(const std::string& path) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // Turns off automatic checkpoints, which would move the pages from the WAL into the
        // database file.
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                               "ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID;"
                               "INSERT INTO kv VALUES ('coins', 0, 1234, NULL, NULL)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Copies the files while the connection holds the WAL, then lets it go.
        fs::copy_file(path + "-wal", path + ".kept-wal");
        // Closing the last connection checkpoints the WAL and deletes it, so the copy taken before
        // is renamed into its place afterwards.
        sqlite3_close(db);
        fs::rename(path + ".kept-wal", path + "-wal");
    }
    // Sorted, because a directory is listed in no particular order.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : problems_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    TempDir dir_;
    std::string path_;
    std::vector<std::string> problems_;
    // Must stay below problems_, which it refers to: it is destroyed first and unsubscribes while
    // the list still exists.
    LoggedProblems logged_{problems_};
};

// Root reads every file, so the refusal is checked in a child that gives up root first.
TEST_F(SqliteStoreFailureTest, AFileTheGameMayNotReadIsRefusedAndLeftAsItIs) {
    MakeStore(path_);
    const std::string before = ReadFile(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0), 0);
    problems_.clear();
    // The folder is opened to all users first, so that after the change of user it is the mode of
    // the file that stands in the way.
    if (::geteuid() == 0) {
        ::chmod(dir_.path().c_str(), 0777);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group. Status 3 tells the parent that this step failed and not the store.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            // The child reports through its exit status, since a failed EXPECT here would not
            // reach the parent. It leaves with _exit, which runs no destructors, so dir_ stays as
            // it is for the parent.
            auto store = engine::SqliteStore::Open(path_);
            const bool said = Logged("cannot be read (Permission denied)") && Logged("no progress is lost");
            ::_exit(store == nullptr && said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3) << "could not give up root";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the store opened, or did not say why it refused";
    } else {
        EXPECT_EQ(engine::SqliteStore::Open(path_), nullptr);
        EXPECT_TRUE(Logged("cannot be read (Permission denied)"));
    }
    ::chmod(path_.c_str(), 0600);
    // The mode was restored first so that the file can be read again. A single entry means that
    // neither a renamed store nor a journal was left behind.
    EXPECT_EQ(Entries(), std::vector<std::string>{"progress.db"}) << "nothing was moved aside";
    EXPECT_TRUE(ReadFile(path_) == before);
}

TEST_F(SqliteStoreFailureTest, AFileHeldByAnotherProgramIsRefusedAndLeftAsItIs) {
    MakeStore(path_);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE still lets other connections read; the exclusive locking mode is
    // what shuts them out altogether.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
        SQLITE_OK);
    problems_.clear();
    EXPECT_EQ(engine::SqliteStore::Open(path_), nullptr);
    EXPECT_TRUE(Logged("in use by another program")) << (problems_.empty() ? "" : problems_[0]);
    // In exclusive locking mode the locks outlast the COMMIT, so it takes the close below to free
    // the file.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // A file in use must not be mistaken for a damaged one, which would be moved aside under a
    // ".corrupt-" name.
    for (const std::string& name : Entries()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 1234);
}

TEST_F(SqliteStoreFailureTest, AnEmptyFileIsSaidToBeEmpty) {
    // Opening and closing the stream creates a file of 0 bytes. SQLite accepts that as a new
    // database, so the log is where the empty file gets noticed.
    std::ofstream(path_, std::ios::binary).close();
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(Logged(path_ + " is empty (0 bytes); a new store starts in it"));
}

// A journal beside a missing or empty store cannot be read back (SQLite deletes it): a copy of
// it is kept before SQLite opens the store, and the log says so.
TEST_F(SqliteStoreFailureTest, AJournalWithoutItsStoreIsCopiedAsideAndSaidSo) {
    struct Case {
        const char* what;
        bool emptyStore;
        // The part of the message that follows the path of the store.
        const char* said;
    };
    const Case cases[] = {
        {"store empty", true, " was empty (0 bytes), and a journal without its store cannot be read back; a copy"},
        {"store missing", false, " was missing, and a journal without its store cannot be read back; a copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string source = (dir_.path() / "source.db").string();
        // Built under another name and then renamed, so that path_ gets a real journal but not the
        // database it belongs to.
        MakeStoreWithWal(source);
        const std::string journal = ReadFile(source + "-wal");
        ASSERT_FALSE(journal.empty());
        fs::rename(source + "-wal", path_ + "-wal");
        fs::remove(source);
        if (c.emptyStore) std::ofstream(path_, std::ios::binary).close();
        problems_.clear();

        auto store = engine::SqliteStore::Open(path_);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(Logged(path_ + c.said)) << (problems_.empty() ? "" : problems_[0]);
        // Looks for the copy by the two marks in its name, ".journal-" and the ending "-wal", as
        // the part between them is not known here.
        std::string kept;
        for (const std::string& name : Entries()) {
            if (name.find(".journal-") != std::string::npos && name.ends_with("-wal")) kept = name;
        }
        ASSERT_FALSE(kept.empty());
        // The copy must hold the journal as it was before SQLite opened the store, byte for byte.
        EXPECT_TRUE(ReadFile((dir_.path() / kept).string()) == journal);
        // Closes the store before its files are removed; the next case then starts in an empty
        // folder.
        store.reset();
        fs::remove_all(dir_.path());
        fs::create_directories(dir_.path());
    }
}

// Found by the kill test: a new store killed before its first checkpoint had its first pages
// only in the journal, which SQLite then deleted with every change. A new store's first pages
// go into its own file at once.
TEST_F(SqliteStoreFailureTest, ANewStoreKilledRightAfterItsFirstWriteKeepsIt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = engine::SqliteStore::Open(path_);
        // Status 2 separates a store that did not open from a normal end; the parent accepts 0
        // alone.
        if (!store) ::_exit(2);
        store->SetInt("coins", 5);
        ::_exit(0); // as a kill: nothing closed, nothing checkpointed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Shows that the database file itself has content and that the pages are not in the journal
    // alone.
    EXPECT_GT(fs::file_size(path_), 0u);
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 5);
}

// On a small filesystem filled to the last byte: the game's changes are kept and read back,
// never reported saved, and saved all at once when space returns.
TEST_F(SqliteStoreFailureTest, AFullDiskKeepsEveryChangeUntilSpaceReturns) {
    engine::SmallFilesystem disk(512 * 1024);
    if (!disk.ok()) GTEST_SKIP() << "no small filesystem can be mounted here: " << disk.why();
    const std::string path = (disk.path() / "progress.db").string();
    auto store = engine::SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    store->SetString("_money", "200");
    store->SetInt("level", 1);
    ASSERT_GT(disk.Fill(), 0u);

    int writes = 0;
    // A round replaces "_money" and adds a filler of 512 characters, until a change is refused.
    // After 40 rounds, for instance, "_money" would be 1039.
    for (; writes < 2000 && store->UnsavedCount() == 0; ++writes) {
        store->SetString("_money", std::to_string(1000 + writes));
        store->SetString("filler" + std::to_string(writes), std::string(512, 'f'));
    }
    ASSERT_GT(store->UnsavedCount(), 0u) << "the disk never filled";
    // Three kinds of change made while the disk is full: a value replaced, a new one added and a
    // key deleted. All three must hold now and again after the reopen.
    store->SetInt("level", 7);
    store->SetFloat("cash", 2.5f);
    store->DeleteKey("filler0");
    EXPECT_NE(store->SaveProblem().find("full"), std::string::npos) << store->SaveProblem();
    EXPECT_EQ(store->GetInt("level"), 7) << "what was not saved is still what the game reads";
    EXPECT_FLOAT_EQ(store->GetFloat("cash"), 2.5f);
    EXPECT_FALSE(store->HasKey("filler0"));
    // Remembered for the check after the reopen, since its value depends on how many rounds the
    // loop took.
    const std::string money = store->GetString("_money");
    // Flush must report failure as long as the changes cannot be written.
    EXPECT_FALSE(store->Flush());
    int refusals = 0;
    // Counts the lines with this text; the many refused changes must have produced one between
    // them.
    for (const std::string& line : problems_)
        refusals += line.find("Store: cannot save") != std::string::npos;
    EXPECT_EQ(refusals, 1) << "one message for the whole spell";

    disk.Free();
    EXPECT_TRUE(store->Flush()) << store->SaveProblem();
    EXPECT_EQ(store->UnsavedCount(), 0u);
    EXPECT_TRUE(store->SaveProblem().empty());
    // Closed before the file is opened again, so the values below come from the disk and not from
    // this store's memory.
    store.reset();

    auto reopened = engine::SqliteStore::Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("_money"), money);
    EXPECT_EQ(reopened->GetInt("level"), 7);
    EXPECT_FLOAT_EQ(reopened->GetFloat("cash"), 2.5f);
    EXPECT_FALSE(reopened->HasKey("filler0"));
}

TEST_F(SqliteStoreFailureTest, ChangesStillRefusedWhenTheStoreClosesAreSaidToBeLost) {
    engine::SmallFilesystem disk(512 * 1024);
    if (!disk.ok()) GTEST_SKIP() << "no small filesystem can be mounted here: " << disk.why();
    const std::string path = (disk.path() / "progress.db").string();
    auto store = engine::SqliteStore::Open(path);
    ASSERT_NE(store, nullptr);
    disk.Fill();
    for (int i = 0; i < 2000 && store->UnsavedCount() == 0; ++i)
        store->SetString("k" + std::to_string(i), std::string(512, 'f'));
    ASSERT_GT(store->UnsavedCount(), 0u);
    // The disk is still full, so closing is the last chance to save and it fails. What remains is
    // to say in the log that changes were lost.
    store.reset();
    EXPECT_TRUE(Logged("changes could not be saved in " + path + " before it closed"));
}

} // namespace
