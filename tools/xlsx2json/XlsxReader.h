#pragma once

#include "tools/xlsx2json/DataSet.h"
#include "tools/xlsx2json/Workbook.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One line of the converter's report. The text names the workbook, the sheet and, where
/// it applies, the cell.
struct ConvertMessage {
    bool error = true; ///< false for a warning: something was skipped, but nothing was lost
    std::string text;
};

/// The designers' converter: turns every sheet of an xlsx workbook into one JSON table file
/// ({"data": [rows]}, two-space indentation, UTF-8 with a byte-order mark) named after the
/// sheet in lower case. A sheet that cannot be converted is reported and skipped, and leaves
/// any earlier file of its name untouched; the other sheets still convert. A sheet with fewer
/// than 2 rows ends the conversion, with a warning naming the sheets left unconverted.
class XlsxReader {
public:
    /// Folder the table files go to when none is given.
    static constexpr const char* kDefaultOutputPath = "Outputs/Resources/Jsons";
    /// Largest uncompressed size accepted for one part of a workbook (64 MiB).
    static constexpr uint64_t kDefaultMaxEntryBytes = uint64_t{64} << 20;

    /// Folder the table files are written to (created when missing); set before Excute.
    std::string jsonOutputPath = kDefaultOutputPath;
    /// Limit on the uncompressed size of each part read from a workbook.
    uint64_t maxEntryBytes = kDefaultMaxEntryBytes;
    /// Receives every message as it is made; when empty, messages go to standard error.
    std::function<void(const ConvertMessage&)> onMessage;

    /// Converts the workbook at `excelFile` and writes its table files. Returns the data sets
    /// made, in workbook order, or nothing when the file is not a readable workbook or has no
    /// sheets.
    std::optional<std::vector<DataSet>> Excute(const std::string& excelFile);
    /// Writes one file per data set into `jsonOutputPath`, replacing an existing file only
    /// once the new one is complete. A data set whose name is no safe file name, or whose file
    /// an earlier data set of the list already took, is refused with an error.
    void ConvertDataSetToJson(const std::vector<DataSet>& dataSets);

    /// True once any error was reported (the tool then exits non-zero).
    bool Failed() const { return failed_; }
    /// Every message so far, in order.
    const std::vector<ConvertMessage>& Messages() const { return messages_; }
    /// Paths of the files written so far, in order.
    const std::vector<std::string>& WrittenFiles() const { return writtenFiles_; }

private:
    void Report(bool error, const std::string& text);
    /// "not converted: 'A', 'B'" for the sheets from index `from` on.
    static std::string LeftUnconverted(const std::vector<SheetEntry>& sheets, std::size_t from);
    std::string SheetLabel(const std::string& sheetName) const;
    bool WriteTable(const DataSet& dataSet, const std::string& fileName);

    std::string workbook_;
    bool failed_ = false;
    std::vector<ConvertMessage> messages_;
    std::vector<std::string> writtenFiles_;
};

} // namespace game
