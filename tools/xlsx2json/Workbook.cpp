/*
 * Opens an xlsx package and turns its parts into a list of sheets and, on request, the cells of
 * one sheet. The constructor follows the package's relationships to the workbook part;
 * ReadSheetList then joins each listed sheet to its part by relationship id and loads the shared
 * strings. LoadSheet parses a worksheet part later and has ReadCell convert each cell, looking
 * shared text up by index. A fault in one sheet's entry or in the shared strings is stored as text
 * and thrown only when a sheet needs it, while an unreadable workbook part fails the constructor.
 */
#include "tools/xlsx2json/Workbook.h"

#include "tools/xlsx2json/CellReference.h"
#include "tools/xlsx2json/ConvertError.h"
#include "tools/xlsx2json/XmlPart.h"

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

namespace game {

namespace {

struct Relationship {
    std::string type;
    std::string target;
    bool external = false;
};

// Relationship types are long URIs whose beginning differs between the transitional and strict
// forms of the format, so callers compare only the tail. The size test comes first because the
// subtraction would wrap for a short text.
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Keeps the trailing slash so that a relative target can be appended directly: "xl/workbook.xml"
// gives "xl/", and a part at the root gives an empty string.
std::string FolderOf(const std::string& part) {
    size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty part name stands for the package
// itself and gives "_rels/.rels".
std::string RelationshipsPartOf(const std::string& part) {
    size_t slash = part.rfind('/');
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return FolderOf(part) + "_rels/" + file + ".rels";
}

// Resolves a relationship target against the folder of its source part; a target may not
// climb out of the package.
std::string ResolveTarget(const std::string& folder, const std::string& target) {
    // A leading '/' counts from the package root, anything else from the source part's folder:
    // "worksheets/sheet1.xml" under "xl/" becomes "xl/worksheets/sheet1.xml".
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            // Popping an empty vector is undefined, so this test must come first. "xl/../a.xml"
            // resolves to "a.xml", while "../a.xml" throws.
            if (segments.empty())
                throw ConvertError("relationship target '" + target + "' leaves the package");
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        // After the last segment `end` is the path's size, so start becomes size + 1 and the loop
        // stops.
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

std::map<std::string, Relationship> ReadRelationships(const ZipPackage& package,
                                                      const std::string& sourcePart) {
    std::string relsPart = RelationshipsPartOf(sourcePart);
    std::map<std::string, Relationship> relationships;
    // Having no relationships part is no error; the caller gets an empty map.
    if (!package.Has(relsPart)) return relationships;
    XmlPart xml(package.Read(relsPart), relsPart);
    for (pugi::xml_node node : xml.Root().children()) {
        if (node.type() != pugi::node_element || XmlPart::LocalName(node.name()) != "Relationship") continue;
        Relationship relationship;
        // pugixml gives an empty string for a missing attribute, so a relationship without
        // TargetMode counts as internal.
        relationship.type = node.attribute("Type").value();
        relationship.target = node.attribute("Target").value();
        relationship.external = std::string_view(node.attribute("TargetMode").value()) == "External";
        relationships[node.attribute("Id").value()] = relationship;
    }
    return relationships;
}

bool ParseNumber(std::string_view text, double& value) {
    // std::from_chars does not accept a leading '+'.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" is caught only by
    // comparing `end`. It also accepts "inf" and "nan", which isfinite turns away.
    return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value);
}

// Takes plain decimal digits only: a sign, a space or a value beyond 64 bits fails instead of
// wrapping.
bool ParseIndex(std::string_view text, uint64_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

Workbook::Workbook(const std::string& path, uint64_t maxEntryBytes) : package_(path, maxEntryBytes) {
    // The usual location, kept when the package's relationships name no internal workbook part.
    workbookPart_ = "xl/workbook.xml";
    for (const auto& [id, relationship] : ReadRelationships(package_, "")) {
        if (EndsWith(relationship.type, "/officeDocument") && !relationship.external) {
            workbookPart_ = ResolveTarget("", relationship.target);
            break;
        }
    }
    if (!package_.Has(workbookPart_)) {
        throw ConvertError("not an xlsx workbook (it has no workbook part '" + workbookPart_ + "')");
    }
    ReadSheetList();
}

void Workbook::ReadSheetList() {
    XmlPart xml(package_.Read(workbookPart_), workbookPart_);
    if (XmlPart::LocalName(xml.Root().name()) != "workbook") {
        throw ConvertError("not an xlsx workbook (part '" + workbookPart_ + "' is no workbook)");
    }
    std::map<std::string, Relationship> relationships = ReadRelationships(package_, workbookPart_);
    const std::string folder = FolderOf(workbookPart_);

    for (pugi::xml_node node : XmlPart::Child(xml.Root(), "sheets").children()) {
        if (node.type() != pugi::node_element || XmlPart::LocalName(node.name()) != "sheet") continue;
        SheetEntry entry;
        entry.name = XmlPart::Attribute(node, "name").value();
        // The element has a "sheetId" too, which is not the key wanted. Matching the local name
        // "id" finds "r:id", which points into the relationships.
        std::string id = XmlPart::Attribute(node, "id").value();
        auto found = relationships.find(id);
        if (found == relationships.end()) {
            // Storing the problem instead of throwing keeps the sheet in its place in the list and
            // lets the others load; LoadSheet throws it.
            entry.problem = "the workbook lists no part for it (relationship '" + id + "')";
        } else if (found->second.external) {
            entry.problem = "its part lies outside the workbook";
        } else {
            // The branches above leave this flag at its default of true.
            entry.worksheet = EndsWith(found->second.type, "/worksheet");
            try {
                entry.part = ResolveTarget(folder, found->second.target);
            } catch (const ConvertError& error) {
                entry.problem = error.what();
            }
        }
        sheets_.push_back(std::move(entry));
    }

    // Runs before any LoadSheet call, since ReadCell only looks strings up. A workbook without
    // this relationship keeps an empty list, and any cell that refers to a string then fails.
    for (const auto& [id, relationship] : relationships) {
        if (EndsWith(relationship.type, "/sharedStrings") && !relationship.external) {
            try {
                ReadSharedStrings(ResolveTarget(folder, relationship.target));
            } catch (const ConvertError& error) {
                sharedStringsProblem_ = std::string("the shared strings cannot be read: ") + error.what();
            }
            break;
        }
    }
}

void Workbook::ReadSharedStrings(const std::string& part) {
    XmlPart xml(package_.Read(part), part);
    for (pugi::xml_node node : xml.Root().children()) {
        if (node.type() == pugi::node_element && XmlPart::LocalName(node.name()) == "si") {
            // Cells refer to strings by position, so an item without text must be added too or
            // later indexes would shift.
            sharedStrings_.push_back(XmlPart::StringItemText(node));
        }
    }
}

Sheet Workbook::LoadSheet(const SheetEntry& entry) const {
    if (!entry.problem.empty()) throw ConvertError(entry.problem);
    XmlPart xml(package_.Read(entry.part), entry.part);
    if (XmlPart::LocalName(xml.Root().name()) != "worksheet") {
        throw ConvertError("part '" + entry.part + "' is not a worksheet");
    }
    Sheet sheet;
    // The "r" attributes are optional. A row without one follows the row before it: after row 5
    // comes row 6.
    uint64_t nextRow = 0;
    for (pugi::xml_node row : XmlPart::Child(xml.Root(), "sheetData").children()) {
        if (row.type() != pugi::node_element || XmlPart::LocalName(row.name()) != "row") continue;
        uint64_t rowIndex = nextRow;
        if (pugi::xml_attribute r = XmlPart::Attribute(row, "r")) {
            uint64_t number = 0;
            // Zero has to be refused before the subtraction below, which would wrap.
            if (!ParseIndex(r.value(), number) || number == 0 || number > CellReference::kMaxRows) {
                throw ConvertError("row number '" + std::string(r.value()) + "' is not valid");
            }
            rowIndex = number - 1;
        }
        // Catches a row without a number that follows the last possible row.
        if (rowIndex >= CellReference::kMaxRows) throw ConvertError("more rows than a sheet can have");
        nextRow = rowIndex + 1;

        uint64_t nextColumn = 0;
        for (pugi::xml_node c : row.children()) {
            if (c.type() != pugi::node_element || XmlPart::LocalName(c.name()) != "c") continue;
            CellReference position{static_cast<uint32_t>(rowIndex), static_cast<uint32_t>(nextColumn)};
            if (pugi::xml_attribute r = XmlPart::Attribute(c, "r")) {
                std::optional<CellReference> parsed = CellReference::Parse(r.value());
                // A reference must agree with its row: "B7" inside row 5 is refused, not stored in
                // row 7.
                if (!parsed || parsed->row != rowIndex) {
                    throw ConvertError("cell reference '" + std::string(r.value()) + "' in row " +
                                       std::to_string(rowIndex + 1) + " is not valid");
                }
                position = *parsed;
            }
            if (position.column >= CellReference::kMaxColumns) {
                throw ConvertError("more columns than a sheet can have in row " +
                                   std::to_string(rowIndex + 1));
            }
            // After "C4", a cell without a reference is taken as D4.
            nextColumn = static_cast<uint64_t>(position.column) + 1;
            // The name is built from the position, so errors can name a cell even when the file
            // gives it no reference.
            sheet.Set(position.row, position.column, ReadCell(c, position.ToString()));
        }
    }
    return sheet;
}

Cell Workbook::ReadCell(pugi::xml_node c, const std::string& name) const {
    std::string_view type = XmlPart::Attribute(c, "t").value();
    Cell cell;
    // Inline strings keep their text in "is" and not in "v", so they are handled before "v" is
    // looked up.
    if (type == "inlineStr") {
        cell.kind = CellKind::Text;
        cell.text = XmlPart::StringItemText(XmlPart::Child(c, "is"));
        return cell;
    }
    pugi::xml_node v = XmlPart::Child(c, "v");
    if (!v) {
        // The converter reads what the spreadsheet computed; it never evaluates a formula. One
        // saved without its value would otherwise pass for an empty cell.
        if (pugi::xml_node f = XmlPart::Child(c, "f")) {
            throw ConvertError("cell " + name + ": the formula " + std::string(f.text().get()) +
                               " has no computed value (save the workbook in a spreadsheet program)");
        }
        // A cell with neither value nor formula, such as one that is only formatted, stays Empty.
        return cell;
    }
    std::string_view value = v.text().get();

    if (type.empty() || type == "n") {
        // An empty "v" reads as an Empty cell, not as zero or an error.
        if (value.empty()) return cell;
        cell.kind = CellKind::Number;
        if (!ParseNumber(value, cell.number)) {
            throw ConvertError("cell " + name + ": the number '" + std::string(value) + "' is unreadable");
        }
    } else if (type == "s") {
        uint64_t index = 0;
        if (!ParseIndex(value, index)) {
            throw ConvertError("cell " + name + ": the string index '" + std::string(value) +
                               "' is unreadable");
        }
        // Must come before the range test: after a failed load the list is empty, and the message
        // would blame a missing string instead of the real cause.
        if (!sharedStringsProblem_.empty()) throw ConvertError("cell " + name + ": " + sharedStringsProblem_);
        if (index >= sharedStrings_.size()) {
            throw ConvertError("cell " + name + ": string " + std::to_string(index) +
                               " is missing from the shared strings");
        }
        cell.kind = CellKind::Text;
        cell.text = sharedStrings_[index];
    } else if (type == "b") {
        cell.kind = CellKind::Bool;
        if (value == "1" || value == "true") {
            // For "0" and "false" the default of false stands.
            cell.boolean = true;
        } else if (value != "0" && value != "false") {
            throw ConvertError("cell " + name + ": the boolean '" + std::string(value) + "' is unreadable");
        }
    } else if (type == "str" || type == "d") {
        // "str" is a formula's text result and "d" an ISO 8601 date, which stays text.
        // StringItemText has not seen this value, so its escapes are decoded here.
        cell.kind = CellKind::Text;
        cell.text = XmlPart::DecodeEscapes(value);
    } else if (type == "e") {
        // An error value such as "#DIV/0!" does not fail the load; its code is kept as the cell's
        // content.
        cell.kind = CellKind::Error;
        cell.text = value;
    } else {
        throw ConvertError("cell " + name + ": unknown cell type '" + std::string(type) + "'");
    }
    return cell;
}

} // namespace game
