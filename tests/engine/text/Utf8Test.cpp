/*
 * Checks reading, validating, counting, cutting, repairing and appending UTF-8 against tables of
 * byte strings. ReadAll walks a string by the lengths that Decode returns, and the well-formed and
 * broken tables compare that walk with the reads they expect. The later tables hold the counting,
 * cutting and repairing calls to the same division into characters, in which a broken sequence
 * counts as one. Hex spells out the bytes of a failing row, because broken text cannot be shown as
 * it is.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The defaulted equality lets EXPECT_EQ compare whole vectors of reads, so a wrong length fails a
// row even when the code point is right.
struct Read {
    char32_t codePoint;
    uint32_t length;
    // Tells a U+FFFD written out in the text, which reads as valid with length 3, from one that
    // stands for broken bytes.
    bool valid;
    bool operator==(const Read&) const = default;
};

// The loop ends only if each read reports a length of at least 1, for broken bytes too.
std::vector<Read> ReadAll(std::string_view text) {
    std::vector<Read> out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8::Char c = Utf8::Decode(text, at);
        out.push_back({c.codePoint, c.length, c.valid});
        at += c.length;
    }
    return out;
}

std::string Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within 0 to 15; a negative char would index before the table.
    // The byte 0xE6 gives E, then 6.
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
        out += ' ';
    }
    return out;
}

constexpr char32_t kBad = 0xFFFD;

TEST(Utf8Test, WellFormedSequencesReadAsTheirCodePoints) {
    struct Case {
        std::string text;
        std::vector<Read> read;
    };
    // The rows include both sides of each change of length (0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
    // and 0x10000) and of the surrogate gap (0xD7FF and 0xE000). As an example, C3 A9 reads as 3
    // << 6 | 0x29 = 0xE9.
    const Case cases[] = {
        {"", {}},
        {"A", {{'A', 1, true}}},
        {"\x7F", {{0x7F, 1, true}}},
        {"\xC2\x80", {{0x80, 2, true}}},
        {"\xC3\xA9", {{0xE9, 2, true}}},
        {"\xDF\xBF", {{0x7FF, 2, true}}},
        {"\xE0\xA0\x80", {{0x800, 3, true}}},
        {"\xE2\x82\xAC", {{0x20AC, 3, true}}},
        {"\xED\x9F\xBF", {{0xD7FF, 3, true}}},
        {"\xEE\x80\x80", {{0xE000, 3, true}}},
        {"\xEF\xBF\xBD", {{0xFFFD, 3, true}}}, // a replacement character written out is valid
        {"\xEF\xBF\xBF", {{0xFFFF, 3, true}}},
        {"\xF0\x90\x80\x80", {{0x10000, 4, true}}},
        {"\xF0\x9F\x98\x80", {{0x1F600, 4, true}}},
        {"\xF4\x8F\xBF\xBF", {{0x10FFFF, 4, true}}},
        {"\xE6\xB7\xB1m", {{0x6DF1, 3, true}, {'m', 1, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.text), c.read) << Hex(c.text);
        EXPECT_TRUE(Utf8::IsValid(c.text)) << Hex(c.text);
    }
}

TEST(Utf8Test, EachMaximalInvalidSubsequenceReadsAsOneReplacement) {
    struct Case {
        std::string text;
        std::vector<Read> read;
    };
    // A read takes bytes for as long as they could still begin a well-formed character. F0 9F 98
    // could, so its three bytes are one read; E0 80 could not, as E0 needs A0 to BF next, so each
    // byte is read alone. Some literals are split before an A because it is a hex digit and would
    // be drawn into the \x escape.
    const Case cases[] = {
        {"\xE6\xB7", {{kBad, 2, false}}}, // a character cut short
        {"\xF0\x9F\x98", {{kBad, 3, false}}},
        {"\xC3", {{kBad, 1, false}}},
        {"\xE6\xB7"
         "A",
         {{kBad, 2, false}, {'A', 1, true}}}, // the byte that ends it is kept
        {"\xE6"
         "A",
         {{kBad, 1, false}, {'A', 1, true}}},
        {"\xF0\x9F\x98"
         "A",
         {{kBad, 3, false}, {'A', 1, true}}},
        {"\x80", {{kBad, 1, false}}}, // continuation bytes with no start
        {"\x80\xBF", {{kBad, 1, false}, {kBad, 1, false}}},
        {"\xFF\xFE", {{kBad, 1, false}, {kBad, 1, false}}},
        {"\xF5\x80", {{kBad, 1, false}, {kBad, 1, false}}},
        {"\xC0\x80", {{kBad, 1, false}, {kBad, 1, false}}}, // overlong forms
        {"\xC1\xBF", {{kBad, 1, false}, {kBad, 1, false}}},
        {"\xE0\x80\x80", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"\xE0\x9F\xBF", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"\xF0\x80\x80\x80", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"\xED\xA0\x80", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}}, // a surrogate
        {"\xF4\x90\x80\x80", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"\xE2\x82\xE2\x82\xAC", {{kBad, 2, false}, {0x20AC, 3, true}}},
        // The example the Unicode standard gives for this rule.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         {{'a', 1, true},
          {kBad, 3, false},
          {kBad, 2, false},
          {kBad, 1, false},
          {'b', 1, true},
          {kBad, 1, false},
          {'c', 1, true},
          {kBad, 1, false},
          {kBad, 1, false},
          {'d', 1, true}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(c.text), c.read) << Hex(c.text);
        EXPECT_FALSE(Utf8::IsValid(c.text)) << Hex(c.text);
    }
}

TEST(Utf8Test, CountsCutsAndFindsTheLastCharacterByTheSameRule) {
    struct Case {
        std::string text;
        std::size_t count;
        std::size_t firstTwo; // bytes of the first two characters
        // Byte offset, 0 for empty text as well as for a single character.
        std::size_t lastStart;
    };
    // In ab E6 B7 the cut-off pair is one character, so the count is 3 and the last start is 2,
    // not 3. In E6 B7 B1 80 z the first two characters take 3 + 1 = 4 bytes, which is also where z
    // starts.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"a", 1, 1, 0},
        {"abc", 3, 2, 2},
        {"\xE6\xB7\xB1\xE5\xBA\xA6", 2, 6, 3},
        {"a\xF0\x9F\x98\x80", 2, 5, 1},
        {"\xE6\xB7", 1, 2, 0},
        {"ab\xE6\xB7", 3, 2, 2},
        {"\xE6\xB7\xB1\x80z", 3, 4, 4}, // a character, a stray byte, z
        {"\x80\x80\x80", 3, 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Count(c.text), c.count) << Hex(c.text);
        EXPECT_EQ(Utf8::PrefixLength(c.text, 2), c.firstTwo) << Hex(c.text);
        EXPECT_EQ(Utf8::LastStart(c.text), c.lastStart) << Hex(c.text);
    }
    EXPECT_EQ(Utf8::PrefixLength("abc", 0), 0u);
    // Asking for more characters than there are gives the whole size.
    EXPECT_EQ(Utf8::PrefixLength("abc", 10), 3u);
}

TEST(Utf8Test, RepairedTextWritesEachBrokenSequenceAsTheReplacementCharacter) {
    struct Case {
        std::string text;
        std::string repaired;
    };
    const Case cases[] = {
        {"", ""},
        {"30m \xE6\xB7\xB1", "30m \xE6\xB7\xB1"},
        {"\xE6\xB7", "\xEF\xBF\xBD"},
        {"a\xE6\xB7"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xEF\xBF\xBD\xFF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that a row fails if old contents get into the repaired text.
        std::string scratch = "left over";
        const std::string_view repaired = Utf8::Repaired(c.text, scratch);
        EXPECT_EQ(repaired, c.repaired) << Hex(c.text);
        EXPECT_TRUE(Utf8::IsValid(repaired)) << Hex(c.text);
        // Valid text is handed back as it is, without a copy.
        if (Utf8::IsValid(c.text)) {
            EXPECT_EQ(repaired.data(), c.text.data()) << Hex(c.text);
        }
    }
}

TEST(Utf8Test, AppendWritesEachCodePointInItsShortestForm) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    // 0x6DF1 splits into 6, 0x37 and 0x31, which with the marker bits E0, 80 and 80 make E6 B7 B1.
    const Case cases[] = {
        {0x24, "\x24"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x6DF1, "\xE6\xB7\xB1"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"}, // no UTF-8 form: the replacement character
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // Not empty at the start, so the check also shows that Append keeps what the string
        // already holds.
        std::string out = "<";
        Utf8::Append(out, c.codePoint);
        // The cast is needed because C++20 deletes the stream output of char32_t; as an integer it
        // prints in hex.
        EXPECT_EQ(out, "<" + c.bytes) << std::hex << static_cast<uint32_t>(c.codePoint);
    }
}

} // namespace
} // namespace engine
