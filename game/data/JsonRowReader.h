#pragma once

#include "game/data/FieldRange.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// Reads the members of one JSON row object into a record's fields by name.
///
/// A member the row lacks, or whose value is null, leaves the field as it is (the record's
/// default); members the record does not have are never looked at. A member of the wrong
/// JSON type, a number the field's type cannot hold (1e39 is no 32-bit float) or one outside
/// the field's range throws a DataError naming the table, the row and the field. Every
/// number field comes with its range.
class JsonRowReader {
public:
    /// `row` must outlive the reader; `file` is the table's resource name; `rowIndex` is
    /// the index in the "data" array, or -1 for a file that holds one object.
    JsonRowReader(const nlohmann::json& row, const std::string& file, int rowIndex);

    void operator()(std::string_view name, int& field, FieldRange range) const;
    void operator()(std::string_view name, int64_t& field, FieldRange range) const;
    void operator()(std::string_view name, float& field, FieldRange range) const;
    void operator()(std::string_view name, bool& field) const;
    void operator()(std::string_view name, std::string& field) const;

    /// Fills every field of `record` from the row.
    template <class T> void Read(T& record) const { record.VisitFields(*this); }

private:
    const nlohmann::json* Member(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view name, std::string_view expected,
                           const nlohmann::json& value) const;
    void CheckRange(std::string_view name, double value, FieldRange range, const nlohmann::json& json) const;

    const nlohmann::json& row_;
    const std::string& file_;
    int rowIndex_;
};

} // namespace game
