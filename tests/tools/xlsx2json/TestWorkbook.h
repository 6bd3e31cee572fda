#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game::testing {

/// A cell of a test sheet: a shared string by default, or a number, boolean, inline string
/// or a raw "<c>" element.
struct TestCell {
    enum class Kind { None, Shared, Inline, Number, Bool, Raw };
    Kind kind = Kind::None;
    std::string value;

    TestCell() = default;
    TestCell(const char* text) : kind(Kind::Shared), value(text) {}
    TestCell(std::string text) : kind(Kind::Shared), value(std::move(text)) {}

    /// A number cell whose stored text is `text` ("1500", "0.1", "1e3").
    static TestCell Number(std::string text) { return {Kind::Number, std::move(text)}; }
    static TestCell Bool(bool value) { return {Kind::Bool, value ? "1" : "0"}; }
    static TestCell Inline(std::string text) { return {Kind::Inline, std::move(text)}; }
    /// A whole "<c ...>...</c>" element, written as it stands.
    static TestCell Raw(std::string xml) { return {Kind::Raw, std::move(xml)}; }

private:
    TestCell(Kind k, std::string v) : kind(k), value(std::move(v)) {}
};

using TestRows = std::vector<std::vector<TestCell>>;

/// Builds small xlsx workbooks for tests: the package parts a spreadsheet program writes,
/// zipped with libzip. Sheets keep the order in which they were added; their part files
/// can be named freely, so tests can check that order comes from the workbook part.
class TestWorkbook {
public:
    /// Adds a worksheet made of `rows`; its part is `partFile` under xl/worksheets/
    /// (default sheetN.xml).
    TestWorkbook& Add(const std::string& name, const TestRows& rows, const std::string& partFile = "");
    /// Adds a worksheet whose part holds `xml` as it stands.
    TestWorkbook& AddXml(const std::string& name, const std::string& xml, const std::string& partFile = "");
    /// Adds or replaces a package entry with `content` (for broken or unusual workbooks).
    TestWorkbook& SetEntry(const std::string& entryName, const std::string& content);
    /// Stores entries without compression (so tests can find and damage their bytes).
    TestWorkbook& Stored(bool stored = true);

    /// Writes the workbook to `path`.
    void Write(const std::filesystem::path& path) const;

    /// The worksheet XML for `rows`, adding its text cells to `sharedStrings`.
    static std::string SheetXml(const TestRows& rows, std::vector<std::string>& sharedStrings);
    /// `text` with the XML special characters escaped.
    static std::string Escape(const std::string& text);

private:
    struct SheetPart {
        std::string name;
        std::string file;
        std::string xml;
    };
    std::vector<SheetPart> sheets_;
    std::vector<std::string> sharedStrings_;
    std::vector<std::pair<std::string, std::string>> extraEntries_;
    bool stored_ = false;
};

/// A fresh folder under the system's temporary folder, removed with everything in it when
/// the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path path;
};

/// Writes a zip archive with the given entries (name, content) to `path`.
void WriteZip(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries, bool stored);
/// Rewrites the uncompressed size that the archive at `path` declares for `entryName`, in
/// both its local and its central header.
void PatchDeclaredSize(const std::filesystem::path& path, const std::string& entryName, uint32_t size);
/// Whole content of a file.
std::string ReadFile(const std::filesystem::path& path);
/// Replaces a file's content.
void WriteFile(const std::filesystem::path& path, const std::string& content);

} // namespace game::testing
