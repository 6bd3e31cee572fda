#pragma once

#include "tools/xlsx2json/Sheet.h"
#include "tools/xlsx2json/ZipPackage.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One sheet as the workbook lists it.
struct SheetEntry {
    std::string name;      ///< the sheet's name as the spreadsheet shows it
    std::string part;      ///< the package part holding its cells, such as "xl/worksheets/sheet1.xml"
    bool worksheet = true; ///< false for chart, dialog and macro sheets, which hold no cells
    std::string problem;   ///< why the sheet cannot be read; empty when it can
};

/// An Office Open XML workbook (xlsx) opened for reading: its sheets in workbook order (as
/// the workbook part and its relationships list them, whatever the parts are called) and its
/// shared strings.
class Workbook {
public:
    /// Opens the workbook at `path`, refusing any part larger than `maxEntryBytes`. Throws
    /// ConvertError when the file is not a readable workbook.
    Workbook(const std::string& path, uint64_t maxEntryBytes);

    /// The sheets in workbook order.
    const std::vector<SheetEntry>& Sheets() const { return sheets_; }
    /// Reads the cells of one sheet. Throws ConvertError when its part is missing, damaged or
    /// malformed; the text names the cell where one is at fault.
    Sheet LoadSheet(const SheetEntry& entry) const;

private:
    void ReadSheetList();
    void ReadSharedStrings(const std::string& part);
    Cell ReadCell(pugi::xml_node cell, const std::string& name) const;

    ZipPackage package_;
    std::string workbookPart_;
    std::vector<SheetEntry> sheets_;
    std::vector<std::string> sharedStrings_;
    // A damaged shared-string table only fails the sheets that use it.
    std::string sharedStringsProblem_;
};

} // namespace game
