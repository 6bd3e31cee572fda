/*
 * Checks how writes to UiString and UiLookField move the two running totals of UiChanges: looks()
 * for what the drawing reads, count() for what the layout reads. The strings go through a table of
 * cases run by one parameterized test, the fields through one sequence of writes. Both tests note
 * the totals, write, then compare, so nothing else may change UI state in between.
 */
#include "engine/render/Color.h"
#include "engine/ui/UiChanges.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::Color;
using engine::UiChanges;
using engine::UiLookField;
using engine::UiString;

// One row of the table: write is applied to a string holding start, counts says whether looks()
// must go up by one, and after is the text expected at the end.
struct StringCase {
    const char* name;
    const char* start;
    std::function<void(UiString&)> write;
    bool counts;
    const char* after;
};

// GoogleTest finds this by argument-dependent lookup, so a failure prints the case's name instead
// of the struct's bytes.
void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }

class UiStringCountTest : public ::testing::TestWithParam<StringCase> {};

// A text counts as a change of what the drawing reads only when it really changes, and never
// as a change of what the layout reads.
TEST_P(UiStringCountTest, CountsARealChangeOnly) {
    UiString s(GetParam().start);
    // The totals belong to no single string, so they are read after s is built and only the
    // difference is judged.
    const uint64_t looks = UiChanges::looks();
    const uint64_t layout = UiChanges::count();
    GetParam().write(s);
    EXPECT_EQ(UiChanges::looks() - looks, GetParam().counts ? 1u : 0u);
    EXPECT_EQ(UiChanges::count(), layout);
    EXPECT_EQ(s.get(), GetParam().after);
}

// Each name becomes the suffix of a test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Writes, UiStringCountTest,
    ::testing::Values(StringCase{"SameText", "abc", [](UiString& s) { s = "abc"; }, false, "abc"},
                      StringCase{"OtherText", "abc", [](UiString& s) { s = "abd"; }, true, "abd"},
                      StringCase{"Shorter", "abc", [](UiString& s) { s = "ab"; }, true, "ab"},
                      StringCase{"Longer", "abc", [](UiString& s) { s = "abcd"; }, true, "abcd"},
                      StringCase{"SameMovedIn", "abc", [](UiString& s) { s = std::string("abc"); }, false, "abc"},
                      StringCase{"OtherMovedIn", "abc", [](UiString& s) { s = std::string("xyz"); }, true, "xyz"},
                      StringCase{"Cleared", "abc", [](UiString& s) { s.clear(); }, true, ""},
                      StringCase{"EmptyCleared", "", [](UiString& s) { s.clear(); }, false, ""},
                      StringCase{"Appended", "abc", [](UiString& s) { s += "de"; }, true, "abcde"},
                      StringCase{"NothingAppended", "abc", [](UiString& s) { s += ""; }, false, "abc"},
                      StringCase{"CharAppended", "abc", [](UiString& s) { s += '!'; }, true, "abc!"},
                      StringCase{"SameCopied", "abc", [](UiString& s) { s = UiString("abc"); }, false, "abc"},
                      StringCase{"OtherCopied", "abc", [](UiString& s) { s = UiString("q"); }, true, "q"}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

// A drawing value counts by its bits: the same value nothing, another one (even a zero of the
// other sign) once, and never as a change of what the layout reads.
TEST(UiLookFieldTest, CountsByBitsInTheDrawingCountOnly) {
    UiLookField<Color> color = Color(1, 1, 1, 1);
    UiLookField<float> amount = 0.0f;
    const uint64_t looks = UiChanges::looks();
    const uint64_t layout = UiChanges::count();
    color = Color(1, 1, 1, 1);
    amount = 0.0f;
    EXPECT_EQ(UiChanges::looks(), looks);
    color = Color(1, 0, 0, 1);
    EXPECT_EQ(UiChanges::looks(), looks + 1);
    // -0.0f == 0.0f is true, yet the sign bits differ, so a field that compared with == would miss
    // this write.
    amount = -0.0f;
    EXPECT_EQ(UiChanges::looks(), looks + 2);
    amount += 0.5f;
    EXPECT_EQ(UiChanges::looks(), looks + 3);
    EXPECT_EQ(amount.get(), 0.5f);
    EXPECT_EQ(color->g, 0.0f);
    EXPECT_EQ(UiChanges::count(), layout);
}

} // namespace
