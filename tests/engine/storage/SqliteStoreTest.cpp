/*
 * Checks what SqliteStore::Open does with the file it finds at a path and how the store writes to
 * it: values that last over a reopen, sets that are committed at once, and damaged or foreign
 * files that are renamed and not overwritten. WriteFile and Exec put an unsuitable file at path_,
 * and Open then has to move it away and start a new store there. Aside() finds the moved files by
 * their name, and ExpectMovedAsideOnce() compares the one it expects with the old bytes and with
 * the single message in problems_.
 */
#include "LoggedProblems.h"
#include "TempDir.h"

#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The "save" folder does not exist yet, so Open has to create it unless a helper has done
        // so before.
        path_ = (dir_.path() / "save" / "prefs.db").string();
    }

    // Creates the folder if needed and replaces a file that is already there.
    static void WriteFile(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Creates the database if there is none. It is closed at the end, so the file can then be read
    // as a whole.
    static void Exec(const std::string& path, const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Files next to the store whose name starts with "<store>.corrupt-".
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        const std::string prefix = fs::path(path_).filename().string() + ".corrupt-";
        for (const auto& e : fs::directory_iterator(fs::path(path_).parent_path())) {
            // rfind with position 0 matches at the start of the name and nowhere else. Moved
            // journals share the prefix, so they are listed as well.
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        }
        // A name sorts before the same name with "-wal" added, so a moved store comes directly
        // before its journal.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Needs problems_ to be empty before the open under test, since it accepts exactly one
    // message.
    void ExpectMovedAsideOnce(const std::string& oldContent) {
        const std::vector<fs::path> aside = Aside();
        ASSERT_EQ(aside.size(), 1u);
        // Compared as a flag: a byte dump of a database page is no help in a failure report.
        EXPECT_TRUE(ReadFile(aside[0].string()) == oldContent) << "the kept file was changed";
        const std::string name = aside[0].filename().string();
        // "<name>.corrupt-yyyyMMdd-HHmmss"
        const std::string stamp = name.substr(fs::path(path_).filename().string().size() + 9);
        // Eight digits of date, a hyphen and six digits of time make 15 characters, as in
        // "20300304-050607", with the hyphen at index 8. The 9 above is the length of ".corrupt-".
        EXPECT_EQ(stamp.size(), 15u) << name;
        EXPECT_EQ(stamp[8], '-') << name;
        ASSERT_EQ(problems_.size(), 1u);
        // The message must name both the old place and the new one, so that a player's file can be
        // found again.
        EXPECT_NE(problems_[0].find(path_), std::string::npos) << problems_[0];
        EXPECT_NE(problems_[0].find(aside[0].string()), std::string::npos) << problems_[0];
    }

    TempDir dir_;
    std::string path_;
    std::vector<std::string> problems_;
    LoggedProblems logged_{problems_};
};

TEST_F(SqliteStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = engine::SqliteStore::Open(path_);
        ASSERT_NE(store, nullptr);
        store->SetInt("SkillData_Deep", 12);
        store->SetFloat("MoneyData_gold", 3.21f);
        store->SetString("UnlockFishId", ",3,7");
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        // Set a second time, so the reopened store must give 13, the later value.
        store->SetInt("SkillData_Deep", 13);
    }
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), path_);
    EXPECT_EQ(store->GetInt("SkillData_Deep"), 13);
    EXPECT_EQ(store->GetFloat("MoneyData_gold"), 3.21f);
    EXPECT_EQ(store->GetString("UnlockFishId"), ",3,7");
    EXPECT_FALSE(store->HasKey("gone"));
    // An ordinary close and reopen logs no warning and moves no file.
    EXPECT_TRUE(problems_.empty());
    EXPECT_TRUE(Aside().empty());
}

TEST_F(SqliteStoreTest, EachSetIsOnDiskBeforeTheStoreCloses) {
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    store->SetString("k", "written");

    // A second connection sees the committed row while the first is still open.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sval FROM kv WHERE key = 'k'", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // The text belongs to the statement and is valid until it is stepped or finalized, so it is
    // compared before that.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "written");
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // WAL mode is recorded in the database file, so this connection reports what the store has
    // set.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    // Both statements were finalized before this, as sqlite3_close refuses to close a connection
    // that still has open ones.
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, FileThatIsNotADatabaseIsMovedAsideWithItsJournal) {
    const std::string garbage = "this is not a database, just some bytes that happen to be here\n";
    WriteFile(path_, garbage);
    // Left in place, this journal would lie beside the new store, which it has nothing to do with.
    WriteFile(path_ + "-wal", "stale journal");

    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);

    std::vector<fs::path> aside = Aside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(ReadFile(aside[0].string()), garbage);
    // Store and journal get the same stamp, and the journal keeps its "-wal" ending, so the two
    // still belong together by name.
    EXPECT_EQ(aside[1].string(), aside[0].string() + "-wal");
    EXPECT_EQ(ReadFile(aside[1].string()), "stale journal");
    // One message covers the pair.
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find(aside[0].string()), std::string::npos) << problems_[0];
    EXPECT_NE(problems_[0].find("not a database"), std::string::npos) << problems_[0];

    store.reset();
    auto reopened = engine::SqliteStore::Open(path_);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
    // The second open finds a sound store and logs nothing further.
    EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(SqliteStoreTest, DamagedPagesFailTheCheckAndAreMovedAside) {
    {
        auto store = engine::SqliteStore::Open(path_);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
    }
    // The block above closed the store, which checkpoints the WAL, so the rows are in this file by
    // now.
    std::string bytes = ReadFile(path_);
    // The values alone come to 400 * 100 = 40,000 bytes, well over three pages of 4096 (12,288),
    // so there is a second page to damage.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrite the second page (the table's root) with noise; the header stays valid.
    for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    WriteFile(path_, bytes);

    // The header still looks right, so Open has to check the pages themselves to notice the
    // damage.
    auto store = engine::SqliteStore::Open(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("key1"));
    ExpectMovedAsideOnce(bytes);
}

TEST_F(SqliteStoreTest, DatabaseOfAnotherLayoutIsMovedAside) {
    // The first has no kv table, the second has one with other columns, and the third has the
    // columns the store uses but a further table beside it. All three count as foreign.
    const char* layouts[] = {
        "CREATE TABLE scores (name TEXT, points INTEGER)",
        "CREATE TABLE kv (key TEXT PRIMARY KEY, value BLOB)",
        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
        "sval TEXT) WITHOUT ROWID; CREATE TABLE extra (x)",
    };
    for (const char* sql : layouts) {
        SCOPED_TRACE(sql);
        // The folder and the messages are cleared for each layout, because ExpectMovedAsideOnce
        // counts the files and messages of one open.
        fs::remove_all(fs::path(path_).parent_path());
        problems_.clear();
        fs::create_directories(fs::path(path_).parent_path());
        Exec(path_, sql);
        const std::string old = ReadFile(path_);

        auto store = engine::SqliteStore::Open(path_);
        ASSERT_NE(store, nullptr);
        store->SetInt("k", 1);
        EXPECT_EQ(store->GetInt("k"), 1);
        ExpectMovedAsideOnce(old);
    }
}

TEST_F(SqliteStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
    WriteFile(path_, "first damaged file, long enough to not be a database header");
    // The store returned here is a temporary and closes at the end of the statement, so the next
    // WriteFile replaces the file of a closed store.
    ASSERT_NE(engine::SqliteStore::Open(path_), nullptr);
    WriteFile(path_, "second damaged file, long enough to not be a database header");
    // The two opens normally fall into the same second and would get the same stamp, so the second
    // move must not overwrite the first file.
    ASSERT_NE(engine::SqliteStore::Open(path_), nullptr);

    std::vector<std::string> contents;
    for (const fs::path& p : Aside()) contents.push_back(ReadFile(p.string()));
    // Sorted by content, so the check does not depend on how the two names were told apart.
    std::sort(contents.begin(), contents.end());
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0], "first damaged file, long enough to not be a database header");
    EXPECT_EQ(contents[1], "second damaged file, long enough to not be a database header");
}

TEST_F(SqliteStoreTest, CreatesMissingFolders) {
    // Three levels are missing, so creating the last folder alone would not be enough.
    const std::string nested = (dir_.path() / "a" / "b" / "c" / "prefs.db").string();
    auto store = engine::SqliteStore::Open(nested);
    ASSERT_NE(store, nullptr);
    store->SetInt("k", 1);
    EXPECT_TRUE(fs::exists(nested));
}

TEST_F(SqliteStoreTest, PlaceWhereNoFileCanBeMadeFailsWithoutTouchingAnything) {
    const std::string blocker = (dir_.path() / "plain-file").string();
    WriteFile(blocker, "keep me");
    // The path uses a plain file as if it were a folder, so neither the folder nor the store can
    // be created.
    auto store = engine::SqliteStore::Open(blocker + "/prefs.db");
    EXPECT_EQ(store, nullptr);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find(blocker), std::string::npos) << problems_[0];
    // The file in the way is the user's own and must be neither replaced nor moved aside.
    EXPECT_EQ(ReadFile(blocker), "keep me");
}

} // namespace
