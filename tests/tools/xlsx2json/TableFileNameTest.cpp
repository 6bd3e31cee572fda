/*
 * Tests which sheet names may become output file names, and that accepted names are lower-cased
 * and given the .json ending.
 */
#include "tools/xlsx2json/TableFileName.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(TableFileNameTest, LowerCasesSafeNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"DeepTable", "deeptable.json"},
        {"GameConfig", "gameconfig.json"},
        {"fish_info-2", "fish_info-2.json"},
        {"v1.2", "v1.2.json"},
    };
    for (const auto& [sheet, file] : cases) EXPECT_EQ(TableFileName::For(sheet), file) << sheet;
}

TEST(TableFileNameTest, RefusesNamesThatCouldLeaveOrHideInTheFolder) {
    // A dot is refused at the start but allowed inside, as in "v1.2". The last name has only
    // allowed characters and fails for its length of 65.
    for (const char* sheet :
         {"", "..", ".", "../x", "a/b", "a\\b", ".hidden", "/etc/passwd", "x y", "a:b", "鱼", "tab\tname",
          "0123456789012345678901234567890123456789012345678901234567890123x"}) {
        EXPECT_FALSE(TableFileName::For(sheet).has_value()) << sheet;
    }
}

} // namespace
} // namespace game
