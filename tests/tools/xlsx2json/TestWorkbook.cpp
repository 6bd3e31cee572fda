/*
 * Builds xlsx packages for tests and offers the file helpers around them. Add turns rows into
 * sheet XML at once and gathers their texts in one shared pool, while AddXml takes finished XML.
 * Nothing reaches the disk until Write, which generates the linking parts from the collected
 * sheets, applies the SetEntry overrides and hands the list to WriteZip. PatchDeclaredSize then
 * works on a finished archive, altering its headers in place.
 */
#include "TestWorkbook.h"

#include "tools/xlsx2json/CellReference.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game::testing {

namespace {

// Types are given by file extension only, so sheet parts with freely chosen .xml names need no
// entry of their own.
const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";

// The target must match the name under which Write stores the workbook part, since a reader finds
// the workbook through this link.
const char* kRootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// Common start of the relationship types; Write appends "worksheet" or "sharedStrings".
const char* kRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// mkdtemp replaces the six X's in the string itself and creates the folder, so the changed pattern
// is the path to return.
std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "xlsx2json-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

} // namespace

TempFolder::TempFolder() : path(MakeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code code;
    // The overload with an error code is used because an exception must not leave a destructor.
    std::filesystem::remove_all(path, code);
}

// Copies into a new string in a single pass, so the & of an inserted entity is not escaped again:
// "a & b" becomes "a &amp; b". Quotes matter because sheet names are placed inside attributes.
std::string TestWorkbook::Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Cell names come from the position in `rows`, with the first cell of the first row as A1.
// `sharedStrings` may already hold texts of earlier sheets; new ones are appended, so existing
// indexes stay valid.
std::string TestWorkbook::SheetXml(const TestRows& rows, std::vector<std::string>& sharedStrings) {
    std::ostringstream xml;
    xml << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        << R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        << R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheetData>)";
    for (size_t r = 0; r < rows.size(); ++r) {
        xml << "<row r=\"" << r + 1 << "\">";
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const TestCell& cell = rows[r][c];
            std::string ref = CellReference{static_cast<uint32_t>(r), static_cast<uint32_t>(c)}.ToString();
            switch (cell.kind) {
            case TestCell::Kind::None:
                // Writes nothing, yet the position still counts: text, None, text gives A1 and C1.
                break;
            case TestCell::Kind::Shared:
                // The size before the push is the index of the new text, so the order of these two
                // lines matters. Equal texts are not merged; each cell gets its own entry.
                xml << "<c r=\"" << ref << "\" t=\"s\"><v>" << sharedStrings.size() << "</v></c>";
                sharedStrings.push_back(cell.value);
                break;
            case TestCell::Kind::Inline:
                xml << "<c r=\"" << ref << "\" t=\"inlineStr\"><is><t>" << Escape(cell.value)
                    << "</t></is></c>";
                break;
            case TestCell::Kind::Number:
                // The number goes in as the text given, so a test controls its exact spelling.
                xml << "<c r=\"" << ref << "\"><v>" << cell.value << "</v></c>";
                break;
            case TestCell::Kind::Bool:
                xml << "<c r=\"" << ref << "\" t=\"b\"><v>" << cell.value << "</v></c>";
                break;
            case TestCell::Kind::Raw:
                // `ref` is not used here, so the raw element has to carry its own cell reference.
                xml << cell.value;
                break;
            }
        }
        xml << "</row>";
    }
    xml << "</sheetData></worksheet>";
    return xml.str();
}

TestWorkbook& TestWorkbook::Add(const std::string& name, const TestRows& rows, const std::string& partFile) {
    return AddXml(name, SheetXml(rows, sharedStrings_), partFile);
}

TestWorkbook& TestWorkbook::AddXml(const std::string& name, const std::string& xml,
                                   const std::string& partFile) {
    // The default number counts all sheets added so far, including those with a name of their own:
    // a third sheet is sheet3.xml whatever the first two are called.
    std::string file = partFile.empty() ? "sheet" + std::to_string(sheets_.size() + 1) + ".xml" : partFile;
    sheets_.push_back({name, file, xml});
    return *this;
}

// Only recorded here and applied in Write, so it may come before or after the sheet it replaces.
// If a name is set twice, the later content wins.
TestWorkbook& TestWorkbook::SetEntry(const std::string& entryName, const std::string& content) {
    extraEntries_.emplace_back(entryName, content);
    return *this;
}

TestWorkbook& TestWorkbook::Stored(bool stored) {
    stored_ = stored;
    return *this;
}

void TestWorkbook::Write(const std::filesystem::path& path) const {
    std::ostringstream workbook, rels, strings;
    workbook << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
             << R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
             << R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
    rels << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         << R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    // The same rId number ties a sheet's name in the workbook part to its file in the
    // relationships. Sheet order is thus that of `sheets_`, whatever the files are called.
    for (size_t i = 0; i < sheets_.size(); ++i) {
        workbook << "<sheet name=\"" << Escape(sheets_[i].name) << "\" sheetId=\"" << i + 1 << "\" r:id=\"rId"
                 << i + 1 << "\"/>";
        rels << "<Relationship Id=\"rId" << i + 1 << "\" Type=\"" << kRelType
             << "worksheet\" Target=\"worksheets/" << sheets_[i].file << "\"/>";
    }
    workbook << "</sheets></workbook>";
    // "rIdS" cannot clash with the numbered ids of the sheets.
    rels << "<Relationship Id=\"rIdS\" Type=\"" << kRelType
         << "sharedStrings\" Target=\"sharedStrings.xml\"/>"
         << "</Relationships>";
    strings << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
            << R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count=")"
            << sharedStrings_.size() << "\">";
    for (const std::string& text : sharedStrings_) {
        // Without xml:space, a reader may drop spaces at the ends of a text, such as those in " 12
        // ".
        strings << "<si><t xml:space=\"preserve\">" << Escape(text) << "</t></si>";
    }
    strings << "</sst>";

    std::vector<std::pair<std::string, std::string>> entries = {
        {"[Content_Types].xml", kContentTypes},  {"_rels/.rels", kRootRels},
        {"xl/workbook.xml", workbook.str()},     {"xl/_rels/workbook.xml.rels", rels.str()},
        {"xl/sharedStrings.xml", strings.str()},
    };
    for (const SheetPart& sheet : sheets_) entries.emplace_back("xl/worksheets/" + sheet.file, sheet.xml);
    // Overrides come last so that they can replace generated parts and sheets alike. A replaced
    // entry keeps its place in the archive; an unknown name is added at the end.
    for (const auto& [name, content] : extraEntries_) {
        bool replaced = false;
        for (auto& entry : entries) {
            if (entry.first == name) {
                entry.second = content;
                replaced = true;
            }
        }
        if (!replaced) entries.emplace_back(name, content);
    }
    WriteZip(path, entries, stored_);
}

// libzip reads the buffers only in zip_close and does not copy them, so `entries` must stay alive
// and unchanged until then.
void WriteZip(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries, bool stored) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) throw std::runtime_error("cannot create test zip " + path.string());
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when adding succeeds; after a failure it
            // still has to be freed here.
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to test zip");
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so the message is copied before zip_discard
        // frees it.
        std::string error = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write test zip: " + error);
    }
}

// Finds both headers by scanning the raw bytes and overwrites just the uncompressed size. The
// data, its checksum and the compressed size stay as they were, so the header no longer agrees
// with the content.
void PatchDeclaredSize(const std::filesystem::path& path, const std::string& entryName, uint32_t size) {
    std::string bytes = ReadFile(path);
    // Zip fields are little-endian. The casts to unsigned char keep bytes of 128 and above from
    // turning negative.
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    auto put32 = [&](size_t at) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    };
    int patched = 0;
    // The name follows a fixed part of 30 bytes in a local header and 46 in a central one. The
    // stored name length is compared as well, or "a.xml" would also match an entry called
    // "a.xml.rels".
    for (size_t i = 0; i + 46 < bytes.size(); ++i) {
        if (bytes.compare(i, 4, "PK\x03\x04") == 0 &&
            bytes.compare(i + 30, entryName.size(), entryName) == 0 && u16(i + 26) == entryName.size()) {
            put32(i + 22);
            ++patched;
        } else if (bytes.compare(i, 4, "PK\x01\x02") == 0 &&
                   bytes.compare(i + 46, entryName.size(), entryName) == 0 &&
                   u16(i + 28) == entryName.size()) {
            put32(i + 24);
            ++patched;
        }
    }
    // Any count but one local and one central header throws before the file is rewritten, leaving
    // it unchanged.
    if (patched != 2) throw std::runtime_error("cannot find both headers of " + entryName);
    WriteFile(path, bytes);
}

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

} // namespace game::testing
