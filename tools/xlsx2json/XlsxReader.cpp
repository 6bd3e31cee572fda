/*
 * Runs a whole conversion: opens the workbook, turns its sheets into data sets one after another,
 * and writes the files once that loop has ended. Failures while loading or converting a sheet are
 * caught per sheet and reported, so the loop moves on to the next one. Messages, the failure flag
 * and the written paths build up over repeated calls on the same object, while the workbook name
 * used in labels is replaced at the start of each Excute.
 */
#include "tools/xlsx2json/XlsxReader.h"

#include "tools/xlsx2json/ConvertError.h"
#include "tools/xlsx2json/SheetConverter.h"
#include "tools/xlsx2json/TableFileName.h"
#include "tools/xlsx2json/Workbook.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kSafeNames = "use ASCII letters, digits, '_', '-' and '.', not first";

} // namespace

void XlsxReader::Report(bool error, const std::string& text) {
    ConvertMessage message{error, text};
    // Once set, the flag stays set; later warnings do not clear it.
    failed_ = failed_ || error;
    // Stored before the callback runs, so the callback already finds the message in Messages().
    messages_.push_back(message);
    if (onMessage) {
        onMessage(message);
    } else {
        std::cerr << "xlsx2json: " << (error ? "error: " : "warning: ") << text << '\n';
    }
}

std::string XlsxReader::SheetLabel(const std::string& sheetName) const {
    // The workbook name is empty when data sets are written without a prior Excute, and the label
    // then starts at the sheet.
    return (workbook_.empty() ? std::string() : workbook_ + ": ") + "sheet '" + sheetName + "'";
}

std::string XlsxReader::LeftUnconverted(const std::vector<SheetEntry>& sheets, std::size_t from) {
    // The sheet that ends the conversion may be the last one, in which case `from` equals the size
    // of the list.
    if (from >= sheets.size()) return "no sheets follow it";
    std::string names;
    for (std::size_t i = from; i < sheets.size(); ++i)
        names += (names.empty() ? "'" : ", '") + sheets[i].name + "'";
    return "not converted: " + names;
}

std::optional<std::vector<DataSet>> XlsxReader::Excute(const std::string& excelFile) {
    workbook_ = excelFile;
    // An optional lets the workbook be constructed inside the try block and still be used after
    // it.
    std::optional<Workbook> workbook;
    try {
        workbook.emplace(excelFile, maxEntryBytes);
    } catch (const std::exception& error) {
        Report(true, excelFile + ": " + error.what());
        return std::nullopt;
    }
    if (workbook->Sheets().empty()) {
        Report(true, excelFile + ": the workbook has no sheets");
        return std::nullopt;
    }

    std::vector<DataSet> dataSets;
    std::set<std::string> fileNames;
    const std::vector<SheetEntry>& sheets = workbook->Sheets();
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        const SheetEntry& entry = sheets[index];
        const std::string label = SheetLabel(entry.name);
        // The name is checked before the sheet's kind, so a chart sheet with an unusable name is
        // an error, not a warning.
        std::optional<std::string> fileName = TableFileName::For(entry.name);
        if (!fileName) {
            Report(true, label + ": the name cannot be a file name (" + kSafeNames + "); sheet skipped");
            continue;
        }
        if (!entry.worksheet) {
            Report(false, label + ": not a worksheet; skipped");
            continue;
        }
        try {
            Sheet sheet = workbook->LoadSheet(entry);
            // A sheet without a type row marks the end of the tables: the sheets after it
            // (notes, scratch copies) are never converted, so none can overwrite a real table.
            if (sheet.RowCount() < 2) {
                Report(false, label + ": fewer than 2 rows (no type row), so the conversion ends here; " +
                                  LeftUnconverted(sheets, index + 1));
                // This leaves only the loop, so the sheets converted before this one are still
                // written.
                break;
            }
            DataSet dataSet = SheetConverter::Convert(entry.name, sheet);
            // The name is taken only after a successful conversion. If "Items" fails to convert, a
            // later "ITEMS" can still write "items.json".
            if (!fileNames.insert(*fileName).second) {
                Report(true, label + ": an earlier sheet already writes '" + *fileName + "'; sheet skipped");
                continue;
            }
            dataSets.push_back(std::move(dataSet));
        } catch (const std::exception& error) {
            Report(true, label + ": " + error.what() + "; sheet skipped");
        }
    }
    // Write failures are reported but do not change the result, so a returned data set may have no
    // file; WrittenFiles() lists those that were written.
    ConvertDataSetToJson(dataSets);
    return dataSets;
}

void XlsxReader::ConvertDataSetToJson(const std::vector<DataSet>& dataSets) {
    // Names are checked again because this method is public and can receive a list that Excute did
    // not build. A name counts as taken even if its write then fails.
    std::set<std::string> fileNames;
    for (const DataSet& dataSet : dataSets) {
        std::optional<std::string> fileName = TableFileName::For(dataSet.name);
        if (!fileName) {
            Report(true, SheetLabel(dataSet.name) + ": the name cannot be a file name (" + kSafeNames +
                             "); nothing written");
        } else if (!fileNames.insert(*fileName).second) {
            Report(true, SheetLabel(dataSet.name) + ": an earlier sheet already writes '" + *fileName +
                             "'; nothing written");
        } else {
            WriteTable(dataSet, *fileName);
        }
    }
}

bool XlsxReader::WriteTable(const DataSet& dataSet, const std::string& fileName) {
    const std::string label = SheetLabel(dataSet.name);
    std::string text;
    try {
        // dump throws on text that is not valid UTF-8. Building the whole text first means this
        // happens before any file is touched.
        text = kByteOrderMark + dataSet.table.dump(2) + "\n";
    } catch (const std::exception& error) {
        Report(true, label + ": the table cannot be written as JSON (" + error.what() + "); nothing written");
        return false;
    }

    const fs::path folder(jsonOutputPath);
    const fs::path target = folder / fileName;
    std::error_code code;
    fs::create_directories(folder, code);
    // The folder's presence decides, not the code from creating it, so a folder that already
    // exists is fine.
    if (!fs::is_directory(folder)) {
        Report(true, label + ": the output folder '" + folder.string() + "' cannot be made (" +
                         code.message() + "); nothing written");
        return false;
    }

    // Written beside the target and renamed over it, so a failed write never leaves a
    // half-written table in place of the previous one.
    const fs::path temporary = folder / ("." + fileName + ".tmp");
    // Clears a temporary file left by an interrupted run; a missing file is not an error for
    // remove.
    fs::remove(temporary, code);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered data may reach the disk only on closing, so the file is closed before the
        // stream is tested. Left to the destructor, a failure at that point would go unnoticed.
        file.close();
        if (!file) {
            fs::remove(temporary, code);
            Report(true, label + ": '" + target.string() + "' cannot be written; the old file is kept");
            return false;
        }
    }
    // Both paths are in the same folder, so the rename does not have to move data between folders,
    // and it replaces an existing target.
    fs::rename(temporary, target, code);
    if (code) {
        // The reason is kept before the clean-up, which sets its own result.
        const std::string reason = code.message();
        fs::remove(temporary, code);
        Report(true, label + ": '" + target.string() + "' cannot be replaced (" + reason +
                         "); the old file is kept");
        return false;
    }
    // Reached only after the rename, so the list holds no path whose write failed.
    writtenFiles_.push_back(target.string());
    return true;
}

} // namespace game
