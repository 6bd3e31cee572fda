#include "ReaderFixture.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class ShippedWorkbookTest : public ReaderFixture {};

// The shipped tables must be exactly what the converter makes from the shipped workbook, so
// an edit to one without the other is caught.
TEST_F(ShippedWorkbookTest, ShippedTablesMatchTheShippedWorkbook) {
    const fs::path workbook = fs::path(TIDEWICK_ASSETS_DIR) / "design" / "GameTables.xlsx";
    const fs::path shipped = fs::path(TIDEWICK_ASSETS_DIR) / "Jsons";
    if (!fs::exists(workbook) || !fs::is_directory(shipped))
        GTEST_SKIP() << "no shipped workbook and tables yet";

    std::optional<std::vector<DataSet>> sets = reader.Excute(workbook.string());

    ASSERT_TRUE(sets.has_value()) << Messages();
    EXPECT_FALSE(reader.Failed()) << Messages();
    ASSERT_FALSE(OutputFiles().empty());
    for (const std::string& file : OutputFiles()) {
        ASSERT_TRUE(fs::exists(shipped / file)) << file << " is made from the workbook but not shipped";
        EXPECT_EQ(ReadFile(shipped / file), Output(file))
            << file << " differs from the workbook; run xlsx2json " << workbook << " --out " << shipped;
    }
}

} // namespace
} // namespace game::testing
