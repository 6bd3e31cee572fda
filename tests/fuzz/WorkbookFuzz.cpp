// The designers' workbook reader on any bytes: the zip package, the workbook and its sheets'
// XML, the cells and their conversion. Nothing may crash, hang or grow without bound; a
// workbook that cannot be read is an error the reader reports.
#include "tools/xlsx2json/SheetConverter.h"
#include "tools/xlsx2json/Workbook.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader opens workbooks by path: one file per process, rewritten for each input.
    static const std::string path = "/tmp/tidewick-fuzz-workbook-" + std::to_string(::getpid()) + ".xlsx";
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    try {
        // A small part limit keeps each input quick; the limit itself is tested elsewhere.
        game::Workbook workbook(path, 4 << 20);
        for (const game::SheetEntry& entry : workbook.Sheets()) {
            if (!entry.worksheet) continue;
            try {
                game::Sheet sheet = workbook.LoadSheet(entry);
                if (sheet.RowCount() < 2) break;
                game::DataSet set = game::SheetConverter::Convert(entry.name, sheet);
                (void)set.table.dump(2);
            } catch (const std::exception&) {
                // A sheet that does not convert is reported and skipped.
            }
        }
    } catch (const std::exception&) {
        // Not a readable workbook.
    }
    return 0;
}
