/*
 * Pins down the text forms in which id lists, id and count pairs, 64-bit numbers, dates and flags
 * are stored, and what reading does with text it cannot parse. Lists and pairs drop the bad piece
 * and carry on, while a single number or date falls back to the default the caller passes. In both
 * cases the log names the key, so damaged data can be traced to its place in the store.
 */
#include "DataTestSupport.h"

#include "game/data/StoreCodec.h"

namespace game::testing {
namespace {

using StoreCodecTest = DataTest;

struct ListCase {
    const char* text;
    std::vector<int> ids;
    bool logged;
};

class IdListTest : public DataTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(IdListTest, ReadsBothWrittenFormsAndSkipsUnreadablePieces) {
    EXPECT_EQ(StoreCodec::ParseIdList(GetParam().text, "UnlockFishId"), GetParam().ids);
    EXPECT_EQ(Logged({"UnlockFishId"}), GetParam().logged);
}

// Empty pieces are skipped without a log entry, so leading, trailing and doubled commas are
// harmless. A piece must be an integer as a whole: 2.5 is dropped and not cut to 2, and
// 99999999999, too large for an int, is dropped and not wrapped.
INSTANTIATE_TEST_SUITE_P(Forms, IdListTest,
                         ::testing::Values(ListCase{"", {}, false}, ListCase{",3,7", {3, 7}, false},
                                           ListCase{"1,2,", {1, 2}, false}, ListCase{",,5,,", {5}, false},
                                           ListCase{"-4,", {-4}, false}, ListCase{",3,x7,9", {3, 9}, true},
                                           ListCase{"1,2.5,", {1}, true},
                                           ListCase{"99999999999,4", {4}, true}));

TEST_F(StoreCodecTest, ListWritingFormsReadBack) {
    EXPECT_EQ(StoreCodec::FormatIdList({1, 2}), "1,2,");
    // AppendId puts the comma before the id even when the list is empty, whereas FormatIdList puts
    // it after each id. The parser has to accept both.
    EXPECT_EQ(StoreCodec::AppendId(StoreCodec::AppendId("", 3), 7), ",3,7");
    EXPECT_EQ(StoreCodec::ParseIdList(StoreCodec::FormatIdList({4, 8, 15}), "k"),
              (std::vector<int>{4, 8, 15}));
}

TEST_F(StoreCodecTest, IdCountMapKeepsInsertionOrderAndSkipsMalformedEntries) {
    OrderedTable<int, int> counts = StoreCodec::ParseIdCountMap("102_0,101_3,", "RareFishUnspawnCount");
    // Order is that of the text, not of the numbers, and a count of 0 is kept as an entry.
    EXPECT_EQ(counts.Keys(), (std::vector<int>{102, 101}));
    EXPECT_EQ(counts.At(101), 3);
    EXPECT_EQ(StoreCodec::FormatIdCountMap(counts), "102_0,101_3,");
    // This check has to come before the damaged text is parsed, since that parse logs the same
    // key.
    EXPECT_FALSE(Logged({"RareFishUnspawnCount"}));

    // The rejected entries have no underscore, no count, a count that is not a number, and one
    // part too many.
    OrderedTable<int, int> damaged =
        StoreCodec::ParseIdCountMap("101_3,abc,103_,104_x,105_1_2,106_6,", "RareFishUnspawnCount");
    EXPECT_EQ(damaged.Keys(), (std::vector<int>{101, 106}));
    EXPECT_TRUE(Logged({"RareFishUnspawnCount", "abc"}));
    EXPECT_TRUE(Logged({"RareFishUnspawnCount", "104_x"}));
}

struct LongCase {
    const char* stored;
    int64_t value;
    bool logged;
};

class StoredLongTest : public DataTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(StoredLongTest, ReadsDecimalTextOrTheDefault) {
    engine::Store::SetString("_money", GetParam().stored);
    EXPECT_EQ(StoreCodec::ReadLong("_money", 200), GetParam().value);
    EXPECT_EQ(Logged({"_money"}), GetParam().logged);
}

// Text that is only partly numeric gives the default of 200, so "12k" does not read as 12. Twenty
// nines exceed the 64-bit range and also give 200.
INSTANTIATE_TEST_SUITE_P(Texts, StoredLongTest,
                         ::testing::Values(LongCase{"12345678901234", 12345678901234LL, false},
                                           LongCase{"-50", -50, false}, LongCase{"0", 0, false},
                                           LongCase{"lots", 200, true}, LongCase{"12k", 200, true},
                                           LongCase{"", 200, true},
                                           LongCase{"99999999999999999999", 200, true}));

TEST_F(StoreCodecTest, AbsentLongIsTheDefaultAndWritesAsText) {
    EXPECT_EQ(StoreCodec::ReadLong("_money", 200), 200);
    StoreCodec::WriteLong("_money", 9000000000LL);
    EXPECT_EQ(engine::Store::GetString("_money"), "9000000000");
    EXPECT_EQ(StoreCodec::ReadLong("_money", 200), 9000000000LL);
}

TEST_F(StoreCodecTest, DateTimeReadsBackToTheSecond) {
    // The 999 milliseconds are dropped, not rounded up to second 59.
    engine::DateTime t{2024, 12, 31, 23, 59, 58, 999};
    StoreCodec::WriteDateTime("When", t);
    engine::DateTime back = StoreCodec::ReadDateTime("When", {});
    EXPECT_EQ(back.ToString(), "2024-12-31 23:59:58");

    engine::Store::SetString("When", "yesterday");
    engine::DateTime fallback{2020, 1, 2, 3, 4, 5, 0};
    EXPECT_EQ(StoreCodec::ReadDateTime("When", fallback), fallback);
    EXPECT_TRUE(Logged({"When", "yesterday"}));
}

struct FlagCase {
    int stored;
    bool notZero;
    bool positive;
    bool exactlyOne;
};

class FlagRuleTest : public DataTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagRuleTest, EachKeyReadsByItsOwnRule) {
    engine::Store::SetInt("Flag", GetParam().stored);
    EXPECT_EQ(StoreCodec::ReadFlagNotZero("Flag", false), GetParam().notZero);
    EXPECT_EQ(StoreCodec::ReadFlagPositive("Flag", false), GetParam().positive);
    EXPECT_EQ(StoreCodec::ReadFlagExactlyOne("Flag", false), GetParam().exactlyOne);
}

// The three rules agree on 0 and 1. Value 2 fails only the exact rule, and -1 passes only the
// not-zero rule, so swapping one reader for another changes how such values read.
INSTANTIATE_TEST_SUITE_P(Values, FlagRuleTest,
                         ::testing::Values(FlagCase{0, false, false, false}, FlagCase{1, true, true, true},
                                           FlagCase{2, true, true, false}, FlagCase{-1, true, false, false}));

} // namespace
} // namespace game::testing
