/*
 * Tests how spreadsheet cells become JSON values of a column's type. ScaledInteger is tested by
 * itself first, with its three outcomes: a number, no value when the text has no suffix to scale,
 * and a ConvertError when a suffix follows something unusable. Convert is then run over tables of
 * cell and column type pairs, one table for results and one for refusals.
 */
#include "tools/xlsx2json/CellConverter.h"

#include "tools/xlsx2json/ConvertError.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Cell Number(double value) { return Cell{CellKind::Number, value, false, ""}; }
Cell Text(std::string text) { return Cell{CellKind::Text, 0, false, std::move(text)}; }
Cell Bool(bool value) { return Cell{CellKind::Bool, 0, value, ""}; }

struct SuffixCase {
    const char* text;
    int64_t expected;
};

TEST(ScaledIntegerTest, ScalesInSinglePrecisionAndTruncates) {
    // Near 12 billion, single-precision values lie 1024 apart, and 12344999936 is the one closest
    // to 12345000000. Since 3g exceeds 32 bits, the result has to be 64 bits wide. Cutting toward
    // zero turns -1000.1 into -1000, where rounding down would give -1001.
    const SuffixCase cases[] = {
        {"1.5k", 1500},
        {"2m", 2000000},
        {"3g", 3000000000},
        // 12.345f * 1e9f rounds in single precision.
        {"12.345g", 12344999936},
        {"1k", 1000},
        {"-1.5k", -1500},
        {" 2m ", 2000000},
        {"+4k", 4000},
        // The fraction left after scaling is cut off toward zero.
        {"1.0001k", 1000},
        {"-1.0001k", -1000},
        {"0.0001k", 0},
    };
    for (const SuffixCase& c : cases) {
        std::optional<int64_t> value = CellConverter::ScaledInteger(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

// An empty result means "not a scaled number" and is no error, so even "abc" does not throw here.
// The suffix must be the last character, which rules out "1.5kb".
TEST(ScaledIntegerTest, TextWithoutLowerCaseSuffixIsNotScaled) {
    for (const char* text : {"15", "1.5K", "2M", "", "  ", "abc", "1.5kb"}) {
        EXPECT_FALSE(CellConverter::ScaledInteger(text).has_value()) << text;
    }
}

// Once the text ends in a suffix, whatever stands before it has to be a finite number. "1e30g"
// reads well but scales to 1e39, beyond the single-precision limit of about 3.4e38.
TEST(ScaledIntegerTest, UnreadableOrHugeNumbersAreErrors) {
    for (const char* text : {"k", "abck", "1,5k", "nank", "infk", "1.5.2m", "1e30g", "-1e30g"}) {
        EXPECT_THROW(CellConverter::ScaledInteger(text), ConvertError) << text;
    }
}

struct ConvertCase {
    Cell cell;
    ColumnType type;
    const char* json;
};

TEST(CellConverterTest, ConvertsEachKindOfCellToTheColumnType) {
    // An empty cell gives null for every column type. Float columns show the shortest
    // single-precision text, so a third is 0.33333334. A suffix is scaled for an integer column,
    // while a text column keeps "1.5k" as typed.
    const ConvertCase cases[] = {
        {Cell{}, ColumnType::Integer, "null"},
        {Cell{}, ColumnType::Text, "null"},
        {Cell{}, ColumnType::Float, "null"},
        {Cell{}, ColumnType::Bool, "null"},
        {Number(42), ColumnType::Integer, "42"},
        {Number(-7), ColumnType::Integer, "-7"},
        {Number(1e15), ColumnType::Integer, "1000000000000000"},
        {Bool(true), ColumnType::Integer, "1"},
        {Text(" 12 "), ColumnType::Integer, "12"},
        {Text("1.5k"), ColumnType::Integer, "1500"},
        {Text("12.345g"), ColumnType::Integer, "12344999936"},
        {Number(0.1), ColumnType::Float, "0.1"},
        {Number(3), ColumnType::Float, "3.0"},
        {Number(1.0 / 3.0), ColumnType::Float, "0.33333334"},
        {Text("2.5"), ColumnType::Float, "2.5"},
        {Bool(false), ColumnType::Float, "0.0"},
        {Bool(true), ColumnType::Bool, "true"},
        {Number(1), ColumnType::Bool, "true"},
        {Number(0), ColumnType::Bool, "false"},
        {Text("TRUE"), ColumnType::Bool, "true"},
        {Text("false"), ColumnType::Bool, "false"},
        {Text("1.5k"), ColumnType::Text, "\"1.5k\""},
        {Text("鲨鱼"), ColumnType::Text, "\"鲨鱼\""},
        {Number(1500), ColumnType::Text, "\"1500\""},
        {Number(0.25), ColumnType::Text, "\"0.25\""},
        {Bool(true), ColumnType::Text, "\"TRUE\""},
    };
    for (const ConvertCase& c : cases) {
        // Comparing dumped text also checks the JSON type: 3.0 and 3 are equal as numbers but
        // differ here.
        EXPECT_EQ(CellConverter::Convert(c.cell, c.type).dump(), c.json)
            << "kind " << static_cast<int>(c.cell.kind) << " '" << c.cell.text << "' " << c.cell.number
            << " as " << static_cast<int>(c.type);
    }
}

TEST(CellConverterTest, CellsThatDoNotFitTheColumnAreErrors) {
    // 1e19 is above the 64-bit limit of about 9.22e18, and 1e39 is too large for single precision.
    // Suffixes count only for integer columns, so "1.5k" fails as a float. An error cell is
    // refused even where any text would do.
    const std::pair<Cell, ColumnType> cases[] = {
        {Number(2.5), ColumnType::Integer},
        {Number(1e19), ColumnType::Integer},
        {Text("1.5"), ColumnType::Integer},
        {Text("ten"), ColumnType::Integer},
        {Text("99999999999999999999"), ColumnType::Integer},
        {Text("abc"), ColumnType::Float},
        {Text("1.5k"), ColumnType::Float},
        {Number(1e39), ColumnType::Float},
        {Text("nan"), ColumnType::Float},
        {Text("yes"), ColumnType::Bool},
        {Cell{CellKind::Error, 0, false, "#DIV/0!"}, ColumnType::Text},
    };
    for (const auto& [cell, type] : cases) {
        EXPECT_THROW(CellConverter::Convert(cell, type), ConvertError)
            << "'" << cell.text << "' " << cell.number << " as " << static_cast<int>(type);
    }
}

} // namespace
} // namespace game
