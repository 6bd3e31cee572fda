/*
 * Holds the memory, SQLite and item stores to one behaviour: defaults for absent keys, exact
 * values, reads by type, deletion, and keys taken literally. The fixture builds its store with the
 * make function of the current StoreKind, so a TEST_P body runs once for each of the three kinds,
 * on a new and empty store. The plain tests after it check the static Store front and then
 * Snapshot(), which has to list the pending changes of a full disk as well. Log echo is a global
 * setting, so whoever turns it off turns it on again.
 */
#include "MemoryItems.h"
#include "TempDir.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/testing/SmallFilesystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

namespace {

// Every store must behave the same way; each test runs against both kinds.
struct StoreKind {
    // Ends up in the name of the test, so it must be unique among the kinds and consist of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Receives the test's own folder for a kind that needs a file. A null result fails SetUp, and
    // the test body is then not run.
    std::function<std::unique_ptr<engine::KeyValueStore>(const TempDir&)> make;
};

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        store_ = GetParam().make(dir_);
        ASSERT_NE(store_, nullptr);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Declared before store_, so it is destroyed after it: a store with its file in this folder
    // closes first.
    TempDir dir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

TEST_P(KeyValueStoreTest, AbsentKeysGiveTheCallersDefault) {
    EXPECT_FALSE(store_->HasKey("missing"));
    EXPECT_EQ(store_->GetInt("missing"), 0);
    EXPECT_EQ(store_->GetInt("missing", 7), 7);
    EXPECT_EQ(store_->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("missing", "PLAYER"), "PLAYER");
    // Without a default from the caller, an absent text reads as empty and an absent int as 0.
    EXPECT_EQ(store_->GetString("missing"), "");
}

TEST_P(KeyValueStoreTest, ValuesReadBackExactly) {
    store_->SetInt("min", INT32_MIN);
    store_->SetInt("max", INT32_MAX);
    store_->SetFloat("cash", 12.34f);
    // Lies below the smallest normal float, about 1.18e-38, so a store that rounds such values to
    // zero is caught here.
    store_->SetFloat("tiny", 1e-38f);
    // The largest 64-bit integer as text: it must stay text, since passing it through a double
    // would change its last digits.
    store_->SetString("money", "9223372036854775807");
    store_->SetString("empty", "");
    store_->SetString("chinese", "金币不足");
    EXPECT_EQ(store_->GetInt("min"), INT32_MIN);
    EXPECT_EQ(store_->GetInt("max"), INT32_MAX);
    EXPECT_EQ(store_->GetFloat("cash"), 12.34f);
    EXPECT_EQ(store_->GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(store_->GetString("money"), "9223372036854775807");
    // An empty text is a stored value, not an absent one, so the key exists and the default below
    // must not be used.
    EXPECT_TRUE(store_->HasKey("empty"));
    EXPECT_EQ(store_->GetString("empty", "default"), "");
    EXPECT_EQ(store_->GetString("chinese"), "金币不足");
}

TEST_P(KeyValueStoreTest, ReadingAnotherTypeGivesTheDefault) {
    store_->SetInt("i", 5);
    store_->SetFloat("f", 2.5f);
    // Looks like a number on purpose: GetInt must give the default -1 and not convert it to 7.
    store_->SetString("s", "7");
    EXPECT_EQ(store_->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("i", "d"), "d");
    EXPECT_EQ(store_->GetInt("f", -1), -1);
    EXPECT_EQ(store_->GetString("f", "d"), "d");
    EXPECT_EQ(store_->GetInt("s", -1), -1);
    EXPECT_EQ(store_->GetFloat("s", -1.0f), -1.0f);
}

TEST_P(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    store_->SetInt("k", 5);
    store_->SetString("k", "text");
    EXPECT_EQ(store_->GetInt("k", -1), -1);
    EXPECT_EQ(store_->GetString("k"), "text");
    store_->SetFloat("k", 0.25f);
    // The text from the previous step must be gone and not merely hidden: a key holds one value of
    // one type at a time.
    EXPECT_EQ(store_->GetString("k", "gone"), "gone");
    EXPECT_EQ(store_->GetFloat("k"), 0.25f);
    store_->SetInt("k", 9);
    EXPECT_EQ(store_->GetInt("k"), 9);
}

TEST_P(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    store_->SetInt("a", 1);
    store_->SetString("b", "2");
    store_->DeleteKey("a");
    // Deleting a key that was not set has to pass without effect.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", 42), 42);
    EXPECT_TRUE(store_->HasKey("b"));
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    // The store must still take writes after DeleteAll, including a key that was deleted earlier.
    store_->SetInt("a", 3);
    EXPECT_EQ(store_->GetInt("a"), 3);
}

TEST_P(KeyValueStoreTest, KeysAndValuesAreTakenLiterally) {
    // Quotes and pieces of SQL, the wildcards of LIKE and GLOB, the empty key, and two keys that
    // differ in case alone.
    const std::string keys[] = {
        "it's",        "say \"hi\"",  "x'); DROP TABLE kv; --", "k' OR '1'='1", "%_*?", "",
        "IsAppeared3", "isappeared3",
    };
    // Gives each key its own number, from 100 for the first to 107 for the last, so two keys
    // treated as one show up as a wrong value. Starting at 100 also keeps them apart from the
    // default 0.
    for (size_t i = 0; i < std::size(keys); ++i) store_->SetInt(keys[i], static_cast<int32_t>(i) + 100);
    store_->SetString("value", "'); DELETE FROM kv; --");
    for (size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_TRUE(store_->HasKey(keys[i])) << keys[i];
        EXPECT_EQ(store_->GetInt(keys[i]), static_cast<int32_t>(i) + 100) << keys[i];
    }
    EXPECT_EQ(store_->GetString("value"), "'); DELETE FROM kv; --");
    // Not set itself, but it is the start of "k' OR '1'='1"; a key cut off at the quote would be
    // found here.
    EXPECT_FALSE(store_->HasKey("k"));
    // Pasted into a statement as text, this key would make the condition true for every row, and
    // the other keys would vanish with it.
    store_->DeleteKey("k' OR '1'='1");
    EXPECT_TRUE(store_->HasKey("it's"));
}

// The last argument names the runs after their kind, giving names such as
// Stores/KeyValueStoreTest.DeleteKeyAndDeleteAll/Sqlite.
INSTANTIATE_TEST_SUITE_P(
    Stores, KeyValueStoreTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const TempDir&) { return std::make_unique<engine::MemoryStore>(); }},
                      StoreKind{"Sqlite",
                                [](const TempDir& dir) -> std::unique_ptr<engine::KeyValueStore> {
                                    return engine::SqliteStore::Open((dir.path() / "prefs.db").string());
                                }},
                      StoreKind{"Items",
                                [](const TempDir&) -> std::unique_ptr<engine::KeyValueStore> {
                                    // A new map for each store, so nothing carries over from one
                                    // test to the next.
                                    return std::make_unique<engine::ItemStore>(std::make_unique<MemoryItems>(
                                        std::make_shared<std::map<std::string, std::string>>()));
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(StoreTest, UsesAFreshMemoryStoreUntilOneIsInstalled) {
    // Empties the slot first, so the calls below reach the built-in store whatever was installed
    // before.
    engine::Store::Install(nullptr);
    engine::Store::SetInt("Coins", 10);
    EXPECT_EQ(engine::Store::GetInt("Coins"), 10);

    engine::MemoryStore installed;
    {
        engine::Services services({.store = &installed});
        EXPECT_EQ(&engine::Store::Current(), &installed);
        // "Coins" is in the built-in store, which must not shine through while another one is
        // installed.
        EXPECT_FALSE(engine::Store::HasKey("Coins"));
        engine::Store::SetString("Name", "PLAYER");
        engine::Store::SetFloat("Cash", 1.25f);
        EXPECT_EQ(installed.GetString("Name"), "PLAYER");
        EXPECT_EQ(engine::Store::GetFloat("Cash"), 1.25f);
        engine::Store::DeleteKey("Name");
        EXPECT_FALSE(installed.HasKey("Name"));
        engine::Store::DeleteAll();
        EXPECT_FALSE(installed.HasKey("Cash"));
    }

    // "Coins" was set before the bundle and is gone after it: the built-in store starts empty
    // again when the slot is emptied.
    EXPECT_FALSE(engine::Store::HasKey("Coins"));
    EXPECT_EQ(engine::Store::GetString("Name", "none"), "none");
}

} // namespace

namespace {

// What a replay records of the save file: every key with its type and value, in key order.
TEST(StoreSnapshotTest, ListsEveryValueInKeyOrder) {
    engine::Log::SetEcho(false);
    TempDir dir;
    std::unique_ptr<engine::KeyValueStore> stores[] = {
        std::make_unique<engine::MemoryStore>(),
        engine::SqliteStore::Open((dir.path() / "prefs.db").string())};
    for (auto& store : stores) {
        ASSERT_NE(store, nullptr);
        store->SetString("b", "text with \"quotes\"");
        store->SetInt("a", INT_MIN);
        store->SetFloat("c", 0.1f);
        // Set as an int and then as a text, so the list must show "d" once, with the later type
        // and value.
        store->SetInt("d", 1);
        store->SetString("d", "replaced");
        // Set last but listed first, since the empty key sorts before all others.
        store->SetString("", "empty key");
        std::vector<engine::StoredValue> listed;
        ASSERT_TRUE(store->Snapshot(listed));
        const std::vector<engine::StoredValue> expected = {
            {"", std::string("empty key")},
            {"a", int32_t{INT_MIN}},
            {"b", std::string("text with \"quotes\"")},
            {"c", 0.1f},
            {"d", std::string("replaced")},
        };
        EXPECT_EQ(listed, expected);
        store->DeleteAll();
        // The same vector is passed in with its five entries, so Snapshot has to replace the
        // contents and not append to them.
        ASSERT_TRUE(store->Snapshot(listed));
        EXPECT_TRUE(listed.empty());
    }
    engine::Log::SetEcho(true);
}

} // namespace

namespace {

// Changes a full disk refused are part of what the game reads, so a snapshot lists them too.
TEST(StoreSnapshotTest, ChangesTheDiskRefusedAreListed) {
    engine::SmallFilesystem disk(512 * 1024);
    if (!disk.ok()) GTEST_SKIP() << "no small filesystem can be mounted here: " << disk.why();
    engine::Log::SetEcho(false);
    auto store = engine::SqliteStore::Open((disk.path() / "progress.db").string());
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 1);
    store->SetString("gone", "x");
    disk.Fill();
    // Filling the disk need not make the very next write fail, so long values are set until the
    // store reports an unsaved change. The limit of 2000 ends the loop if that does not happen,
    // and the assertion below then fails.
    for (int i = 0; i < 2000 && store->UnsavedCount() == 0; ++i)
        store->SetString("filler" + std::to_string(i), std::string(512, 'f'));
    ASSERT_GT(store->UnsavedCount(), 0u);
    // From here on the file and the store disagree: "level" was written as 1 and is now 7, and
    // "gone" was written and is now deleted. The snapshot must follow the store.
    store->SetInt("level", 7);
    store->DeleteKey("gone");
    std::vector<engine::StoredValue> listed;
    ASSERT_TRUE(store->Snapshot(listed));
    // Returns a pointer into listed, valid while that vector is unchanged, or null for a key that
    // is not there.
    const auto find = [&](const std::string& key) -> const engine::StoredValue* {
        for (const engine::StoredValue& v : listed)
            if (v.key == key) return &v;
        return nullptr;
    };
    ASSERT_NE(find("level"), nullptr);
    EXPECT_EQ(std::get<int32_t>(find("level")->value), 7);
    EXPECT_EQ(find("gone"), nullptr);
    // The refused changes have to be merged in at their place by key and not added at the end.
    EXPECT_TRUE(std::is_sorted(
        listed.begin(), listed.end(),
        [](const engine::StoredValue& a, const engine::StoredValue& b) { return a.key < b.key; }));
    // Space comes back before the store closes, so that the pending changes can still be saved.
    disk.Free();
    store.reset();
    engine::Log::SetEcho(true);
}

} // namespace
