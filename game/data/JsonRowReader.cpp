/*
 * Fills a record's fields from one JSON row, acting as the visitor that the records' VisitFields
 * calls with each name, field and range. The overload is chosen by the field's C++ type, which
 * thereby fixes the JSON type accepted. Each one looks the member up, checks type and range, and
 * assigns last, so a refused value never reaches the field.
 */
#include "game/data/JsonRowReader.h"

#include "game/data/DataError.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace game {

JsonRowReader::JsonRowReader(const nlohmann::json& row, const std::string& file, int rowIndex)
    : row_(row), file_(file), rowIndex_(rowIndex) {}

// A null member counts as absent. Callers return early on nullptr, which leaves the field at the
// default its record gave it.
const nlohmann::json* JsonRowReader::Member(std::string_view name) const {
    auto it = row_.find(name);
    if (it == row_.end() || it->is_null()) return nullptr;
    return &*it;
}

// Always throws, and the callers rely on that: they carry on after the call as if the value were
// good. The text of a primitive is quoted, as in `expected an integer, found string "abc"`; for an
// object or array only the type is named.
void JsonRowReader::Fail(std::string_view name, std::string_view expected,
                         const nlohmann::json& value) const {
    std::string found = value.type_name();
    if (value.is_primitive()) found += " " + value.dump();
    throw DataError(file_, rowIndex_, std::string(name),
                    "expected " + std::string(expected) + ", found " + found);
}

void JsonRowReader::CheckRange(std::string_view name, double value, FieldRange range,
                               const nlohmann::json& json) const {
    // Written as a test for being inside, so NaN, which fails both comparisons, is refused.
    if (value >= range.min && value <= range.max) return;
    std::ostringstream bounds;
    // Ten digits print a bound such as 1000000000 in full; the default six would show 1e+09.
    bounds << std::setprecision(10) << range.min << " to " << range.max;
    Fail(name, "a number from " + bounds.str(), json);
}

void JsonRowReader::operator()(std::string_view name, int& field, FieldRange range) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    // Unsigned values are handled first because one above the int64_t maximum would turn negative
    // if read as signed. For example, 3000000000 is refused here as too big for an int.
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            Fail(name, "a 32-bit integer", *value);
        }
        CheckRange(name, static_cast<double>(value->get<uint64_t>()), range, *value);
        field = static_cast<int>(value->get<uint64_t>());
        return;
    }
    // A number written with a fraction, even 5.0, is a float in the JSON library and is refused.
    if (!value->is_number_integer()) Fail(name, "an integer", *value);
    int64_t wide = value->get<int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(name, "a 32-bit integer", *value);
    }
    CheckRange(name, static_cast<double>(wide), range, *value);
    field = static_cast<int>(wide);
}

void JsonRowReader::operator()(std::string_view name, int64_t& field, FieldRange range) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Fail(name, "a 64-bit integer", *value);
        }
        // The double serves only the range test and may round above 2^53; the field is assigned
        // from the integer itself and stays exact.
        CheckRange(name, static_cast<double>(value->get<uint64_t>()), range, *value);
        field = static_cast<int64_t>(value->get<uint64_t>());
        return;
    }
    if (!value->is_number_integer()) Fail(name, "an integer", *value);
    CheckRange(name, static_cast<double>(value->get<int64_t>()), range, *value);
    field = value->get<int64_t>();
}

void JsonRowReader::operator()(std::string_view name, float& field, FieldRange range) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    // Integers are accepted too, so a table may write 10 for 10.0.
    if (!value->is_number()) Fail(name, "a number", *value);
    const double wide = value->get<double>();
    // Beyond the largest float the value would become infinity.
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
        Fail(name, "a number a 32-bit float can hold", *value);
    }
    // Tested before narrowing: 0.01 as a float is slightly below the double 0.01, so the narrowed
    // value would fail a minimum of 0.01.
    CheckRange(name, wide, range, *value);
    field = static_cast<float>(wide);
}

void JsonRowReader::operator()(std::string_view name, bool& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    // The numbers 0 and 1 are not taken as flags.
    if (!value->is_boolean()) Fail(name, "true or false", *value);
    field = value->get<bool>();
}

void JsonRowReader::operator()(std::string_view name, std::string& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    if (!value->is_string()) Fail(name, "a string", *value);
    field = value->get<std::string>();
}

} // namespace game
