#pragma once

#include "TestWorkbook.h"

#include "tools/xlsx2json/XlsxReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace game::testing {

/// A converter writing into a temporary folder, with helpers to read what it wrote.
class ReaderFixture : public ::testing::Test {
protected:
    ReaderFixture() {
        reader.jsonOutputPath = Out().string();
        reader.onMessage = [](const ConvertMessage&) {};
    }

    std::filesystem::path Book() const { return temp.path / "book.xlsx"; }
    std::filesystem::path Out() const { return temp.path / "out"; }

    std::optional<std::vector<DataSet>> Convert(const TestWorkbook& book) {
        book.Write(Book());
        return reader.Excute(Book().string());
    }

    /// The raw text of an output file.
    std::string Output(const std::string& file) const { return ReadFile(Out() / file); }

    /// An output file parsed, after checking that it starts with the byte-order mark.
    nlohmann::ordered_json Json(const std::string& file) const {
        std::string text = Output(file);
        EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << file;
        return nlohmann::ordered_json::parse(text.size() >= 3 ? text.substr(3) : text);
    }

    /// The names of the files in the output folder.
    std::set<std::string> OutputFiles() const {
        std::set<std::string> files;
        if (!std::filesystem::exists(Out())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(Out())) {
            files.insert(entry.path().filename().string());
        }
        return files;
    }

    /// Every message, one a line.
    std::string Messages() const {
        std::string text;
        for (const ConvertMessage& message : reader.Messages()) {
            text += (message.error ? "error: " : "warning: ") + message.text + "\n";
        }
        return text;
    }

    TempFolder temp;
    XlsxReader reader;
};

/// A small valid table sheet whose only row holds `marker` in its "value" column.
inline TestRows MarkerRows(const std::string& marker) { return {{"Value"}, {"value_s"}, {marker}}; }

} // namespace game::testing
