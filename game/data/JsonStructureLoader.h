#pragma once

#include "game/data/JsonRowReader.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The shape of every table file: one object whose "data" member holds the rows.
template <class T> struct JsonStructure { std::vector<T> data; };

/// Loads data tables: the text resource "Jsons/" + name, `{"data": [rows]}`.
class JsonStructureLoader {
public:
    /// The rows of table `fileName` in file order, or nothing (logged "Json Read Name Is
    /// Null By " + fileName) when the resource is missing. A file that is not a table, or
    /// a row member of the wrong type, throws a DataError.
    template <class T> static std::optional<std::vector<T>> Load(std::string_view fileName) {
        std::string file = ResourceName(fileName);
        std::optional<nlohmann::json> top = LoadTop(fileName);
        if (!top) return std::nullopt;
        return ReadStructure<T>(*top, file).data;
    }
    /// The same with the record type's own table name.
    template <class T> static std::optional<std::vector<T>> Load() { return Load<T>(T::kTableName); }

    /// "Jsons/" + `fileName`.
    static std::string ResourceName(std::string_view fileName);
    /// Parses `text` (a UTF-8 byte-order mark is skipped) into JSON; throws a DataError naming `file`.
    static nlohmann::json Parse(std::string_view text, const std::string& file);

    /// Reads a parsed table file; throws a DataError when it is not `{"data": [objects]}`.
    template <class T>
    static JsonStructure<T> ReadStructure(const nlohmann::json& top, const std::string& file) {
        const nlohmann::json& rows = DataArray(top, file);
        JsonStructure<T> result;
        result.data.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const nlohmann::json& row = RowObject(rows, i, file);
            T record;
            JsonRowReader(row, file, static_cast<int>(i)).Read(record);
            result.data.push_back(std::move(record));
        }
        return result;
    }

private:
    static std::optional<nlohmann::json> LoadTop(std::string_view fileName);
    static const nlohmann::json& DataArray(const nlohmann::json& top, const std::string& file);
    static const nlohmann::json& RowObject(const nlohmann::json& rows, std::size_t index,
                                           const std::string& file);
};

} // namespace game
