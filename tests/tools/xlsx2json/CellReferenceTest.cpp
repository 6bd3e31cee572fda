/*
 * Tests the translation between cell names such as "AA2" and zero-based row and column numbers, in
 * both directions and at the limits of the sheet.
 */
#include "tools/xlsx2json/CellReference.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CellReferenceTest, ReadsColumnLettersBeyondZ) {
    // Letters are digits from 1 to 26 with no zero: XFD is 24 * 676 + 6 * 26 + 4 = 16384, so index
    // 16383.
    const std::tuple<const char*, uint32_t, uint32_t> cases[] = {
        {"A1", 0, 0},   {"Z1", 0, 25},   {"AA2", 1, 26},   {"AZ10", 9, 51},
        {"BA3", 2, 52}, {"ZZ1", 0, 701}, {"AAA1", 0, 702}, {"XFD1048576", 1048575, 16383},
    };
    for (const auto& [text, row, column] : cases) {
        std::optional<CellReference> reference = CellReference::Parse(text);
        ASSERT_TRUE(reference.has_value()) << text;
        EXPECT_EQ(reference->row, row) << text;
        EXPECT_EQ(reference->column, column) << text;
        EXPECT_EQ(reference->ToString(), text);
    }
}

TEST(CellReferenceTest, RefusesMalformedOrOutOfRangeReferences) {
    // "XFE1" and "A1048577" lie one past the last column and row; rows start at 1 and take no
    // leading zero.
    for (const char* text : {"", "A", "1", "A0", "A01", "1A", "a1", "A1B", "XFE1", "A1048577", "A-1"}) {
        EXPECT_FALSE(CellReference::Parse(text).has_value()) << text;
    }
}

TEST(CellReferenceTest, ColumnLettersRoundTrip) {
    for (uint32_t column = 0; column < CellReference::kMaxColumns; ++column) {
        std::optional<CellReference> reference =
            CellReference::Parse(CellReference::ColumnLetters(column) + "1");
        ASSERT_TRUE(reference.has_value()) << column;
        ASSERT_EQ(reference->column, column);
    }
}

} // namespace
} // namespace game
