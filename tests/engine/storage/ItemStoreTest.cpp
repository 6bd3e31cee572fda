/*
 * Checks ItemStore on a text-only storage in memory: the tagged texts it writes, what a later
 * store reads from them, and what it does with damaged items, refused writes and deletions. The
 * fixture owns one map, and Open() builds a new store on that same map. A test can therefore look
 * at the raw texts, plant bad ones, or read with a second store what the first one wrote. Warnings
 * and errors logged meanwhile collect in problems_.
 */
#include "LoggedProblems.h"
#include "MemoryItems.h"

#include "engine/storage/ItemStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class ItemStoreTest : public ::testing::Test {
protected:
    // Notes the raw pointer before ownership moves into the store, so that a test can still set
    // refuse. The pointer belongs to the latest store opened and must not be used after that store
    // is gone.
    std::unique_ptr<engine::ItemStore> Open() {
        auto items = std::make_unique<MemoryItems>(items_);
        lastItems_ = items.get();
        return std::make_unique<engine::ItemStore>(std::move(items));
    }

    std::shared_ptr<std::map<std::string, std::string>> items_ = std::make_shared<std::map<std::string, std::string>>();
    MemoryItems* lastItems_ = nullptr;
    std::vector<std::string> problems_;
    // Must stay below problems_: it keeps a reference to that list, and being destroyed first it
    // unsubscribes before the list goes.
    LoggedProblems logged_{problems_};
};

TEST_F(ItemStoreTest, ValuesAreWrittenAtOnceAsTaggedTextsAndReadBackByTheNextOpen) {
    {
        auto store = Open();
        store->SetInt("MoneyData_money", 1234567);
        store->SetInt("low", INT32_MIN);
        store->SetFloat("MoneyData_gold", 12.34f);
        store->SetFloat("tiny", 1e-30f);
        // The text contains tags of its own, so reading may take off the leading "s:" and nothing
        // more.
        store->SetString("name", "渔夫 s:i:1");
        EXPECT_EQ((*items_)["MoneyData_money"], "i:1234567");
        EXPECT_EQ((*items_)["low"], "i:-2147483648");
        EXPECT_EQ((*items_)["name"], "s:渔夫 s:i:1");
    }
    auto again = Open();
    EXPECT_EQ(again->GetInt("MoneyData_money"), 1234567);
    EXPECT_EQ(again->GetInt("low"), INT32_MIN);
    EXPECT_EQ(again->GetFloat("MoneyData_gold"), 12.34f);
    // Compared for equality, so the written text needs enough digits to give back the same float.
    EXPECT_EQ(again->GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(again->GetString("name"), "渔夫 s:i:1");
    // A key keeps its type across the reopen: an int is not read as a float.
    EXPECT_EQ(again->GetFloat("MoneyData_money", -1), -1);
    EXPECT_TRUE(problems_.empty());
}

TEST_F(ItemStoreTest, DamagedItemsReadAsTheDefaultAreLoggedAndAreReplacedBySetting) {
    // Each entry is bad in its own way: for example "i:99999999999" is all digits but exceeds the
    // int32 maximum of 2147483647, and "f:1.5.2" starts as a number but does not end as one.
    const std::map<std::string, std::string> damaged = {
        {"noTag", "1234"},     {"unknownTag", "x:1"}, {"emptyInt", "i:"},     {"intWithJunk", "i:12abc"},
        {"intTooBig", "i:99999999999"}, {"floatJunk", "f:1.5.2"}, {"floatNaN", "f:nan"}, {"empty", ""},
    };
    *items_ = damaged;
    (*items_)["good"] = "i:7";
    auto store = Open();
    EXPECT_EQ(store->damagedCount(), static_cast<int>(damaged.size()));
    for (const auto& [key, text] : damaged) {
        // A damaged item counts as absent, whichever type is asked for.
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, 42), 42) << key;
        EXPECT_EQ(store->GetFloat(key, 0.5f), 0.5f) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    EXPECT_EQ(store->GetInt("good"), 7);
    // Eight messages for eight damaged items: the reads in the loop above must not have logged
    // them again.
    EXPECT_EQ(problems_.size(), damaged.size());
    ASSERT_FALSE(problems_.empty());
    EXPECT_NE(problems_.front().find("damaged"), std::string::npos) << problems_.front();

    store->SetInt("noTag", 5);
    EXPECT_EQ((*items_)["noTag"], "i:5");
    EXPECT_EQ(Open()->GetInt("noTag"), 5);
}

TEST_F(ItemStoreTest, ARefusingStorageKeepsTheValuesForTheRunAndLogsOnce) {
    auto store = Open();
    // Set after opening, so the store starts normally and then has its writes turned down.
    lastItems_->refuse = true;
    store->SetInt("a", 1);
    store->SetString("b", "two");
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("b"), "two");
    // Nothing reached the map, so the two values read above came from the store's own memory.
    EXPECT_TRUE(items_->empty());
    EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(ItemStoreTest, DeletingRemovesTheItemsToo) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    (*items_)["damaged"] = "??";
    store->DeleteKey("a");
    EXPECT_EQ(items_->count("a"), 0u);
    // The raw item was put into the map after the store opened, so DeleteAll cannot go by the keys
    // the store knows; it has to clear the storage itself.
    store->DeleteAll();
    EXPECT_TRUE(items_->empty());
    EXPECT_FALSE(store->HasKey("b"));
}

} // namespace
