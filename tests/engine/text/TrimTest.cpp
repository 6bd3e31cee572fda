/*
 * Runs a table of strings through Trim: the six ASCII white space characters go from both ends,
 * while inner ones, NULs and multi-byte characters stay.
 */
#include "engine/text/Trim.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(TrimTest, DropsAsciiWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    // The NUL row gives its length, since a bare literal would end at the NUL and come out empty.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\n\v\f\r", ""},
        {"12", "12"},
        {"  12 ", "12"},
        {"\t1 2\r\n", "1 2"},
        {"\v\fx\f\v", "x"},
        {std::string("\0x", 2), std::string("\0x", 2)}, // a NUL is not white space
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},     // nor a no-break space
        {"深度 ", "深度"},
    };
    for (const Case& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
}

} // namespace
} // namespace engine
