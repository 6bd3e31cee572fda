/*
 * Checks how a text is made fit for one log line: control characters, quotes, backslashes and
 * broken UTF-8 are escaped, and a long text is cut and followed by its size in bytes.
 */
#include "engine/log/LogExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(LogExcerptTest, EscapesWhatCouldBreakOrForgeALine) {
    struct Case {
        std::string text;
        std::string excerpt;
    };
    // The text with a nul gives its length, 9, as it would otherwise end at the nul.
    const Case cases[] = {
        {"plain words", "plain words"},
        {"", ""},
        {"one\ntwo", "one\\ntwo"},
        {"cr\rtab\t", "cr\\rtab\\t"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0bell\x07", 9), "nul\\x00bell\\x07"},
        {"del\x7F", "del\\x7F"},
        {"抽中的奖品", "抽中的奖品"},
        {"bad \xFF\xC3(", "bad \\xFF\\xC3("},
    };
    for (const Case& c : cases) EXPECT_EQ(LogExcerpt(c.text), c.excerpt) << c.text;
}

TEST(LogExcerptTest, LongTextIsCutAtACharacterAndGivesItsSize) {
    EXPECT_EQ(LogExcerpt(std::string(200, 'a'), 10), "aaaaaaaaaa\xE2\x80\xA6 (200 bytes)");
    // Exactly at the limit nothing is cut and no size is added.
    EXPECT_EQ(LogExcerpt("abcdefghij", 10), "abcdefghij");
    // Three bytes a character: the fourth would reach past 10 bytes, so three are kept.
    EXPECT_EQ(LogExcerpt("一二三四五", 10), "一二三\xE2\x80\xA6 (15 bytes)");
    const std::string huge(1 << 20, '\n');
    const std::string excerpt = LogExcerpt(huge);
    // The bound holds for the escaped text, where each newline takes two characters.
    EXPECT_LT(excerpt.size(), 300u);
    EXPECT_EQ(excerpt.find('\n'), std::string::npos);
    EXPECT_NE(excerpt.find("(1048576 bytes)"), std::string::npos);
}

} // namespace
} // namespace engine
