/*
 * Converts a spreadsheet cell to the JSON value its column calls for. Convert settles empty and
 * error cells first, then picks a helper by column type, and that helper branches on the kind of
 * the cell. Typed text goes through ParseWhole, which reports failure by its result, and the
 * callers turn that into a ConvertError quoting the text. No state is kept between calls.
 */
#include "tools/xlsx2json/CellConverter.h"

#include "tools/xlsx2json/ConvertError.h"

#include "engine/text/Trim.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace game {

namespace {

using engine::Trim;

// A double holds 2^63 exactly but not 2^63 - 1, so range checks accept -2^63 and reject 2^63
// itself.
constexpr double kInt64Limit = 9223372036854775808.0; // 2^63

// Succeeds when the whole trimmed text is one number. std::from_chars takes no leading plus, so it
// is dropped first; comparing `end` rejects leftovers such as the ".5" of "1.5" read as an
// integer. For floats it also accepts "inf" and "nan", which callers must refuse.
template <class T> bool ParseWhole(std::string_view text, T& value) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Shortest text that reads back as the same double; it fits 32 characters, so `error` needs no
// check.
std::string NumberText(double value) {
    std::array<char, 32> buffer;
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

int64_t ToInteger(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::Number:
        // NaN differs from itself and fails here too; infinity passes and is caught by the range
        // check below, which must come before the cast.
        if (std::trunc(cell.number) != cell.number) {
            throw ConvertError("the number " + NumberText(cell.number) + " is not a whole number");
        }
        if (cell.number < -kInt64Limit || cell.number >= kInt64Limit) {
            throw ConvertError("the number " + NumberText(cell.number) + " does not fit a 64-bit integer");
        }
        return static_cast<int64_t>(cell.number);
    case CellKind::Bool:
        return cell.boolean ? 1 : 0;
    default: {
        // Suffixes go first because ParseWhole would refuse "1.5k", which gives 1500 here. Text
        // without a suffix falls through to the plain integer reading.
        if (std::optional<int64_t> scaled = CellConverter::ScaledInteger(cell.text)) return *scaled;
        int64_t value = 0;
        if (!ParseWhole(cell.text, value))
            throw ConvertError("the text " + Quoted(cell.text) + " is not an integer");
        return value;
    }
    }
}

float ToFloat(const Cell& cell) {
    double value = 0;
    switch (cell.kind) {
    case CellKind::Number:
        value = cell.number;
        break;
    case CellKind::Bool:
        return cell.boolean ? 1.0f : 0.0f;
    default: {
        float parsed = 0;
        // Parsed straight to float, so the text is rounded once rather than through a double.
        if (!ParseWhole(cell.text, parsed) || !std::isfinite(parsed)) {
            throw ConvertError("the text " + Quoted(cell.text) + " is not a number");
        }
        return parsed;
    }
    }
    auto single = static_cast<float>(value);
    if (!std::isfinite(single))
        throw ConvertError("the number " + NumberText(value) + " does not fit a float");
    return single;
}

bool ToBool(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::Bool:
        return cell.boolean;
    case CellKind::Number:
        return cell.number != 0;
    default: {
        std::string lower;
        // Folds ASCII letters by hand, so the result does not depend on the locale.
        for (char c : Trim(cell.text)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "true") return true;
        if (lower == "false") return false;
        throw ConvertError("the text " + Quoted(cell.text) + " is neither true nor false");
    }
    }
}

std::string ToText(const Cell& cell) {
    switch (cell.kind) {
    case CellKind::Number:
        return NumberText(cell.number);
    case CellKind::Bool:
        return cell.boolean ? "TRUE" : "FALSE";
    default:
        return cell.text;
    }
}

} // namespace

nlohmann::ordered_json CellConverter::Convert(const Cell& cell, ColumnType type) {
    if (cell.kind == CellKind::Empty) return nullptr;
    // Must precede the switch: the helpers' default branches would treat an error cell as ordinary
    // text.
    if (cell.kind == CellKind::Error) throw ConvertError("the cell holds the error " + cell.text);
    switch (type) {
    case ColumnType::Integer:
        return ToInteger(cell);
    case ColumnType::Float:
        return FloatValue(ToFloat(cell));
    case ColumnType::Bool:
        return ToBool(cell);
    case ColumnType::Text:
        break;
    }
    return ToText(cell);
}

std::optional<int64_t> CellConverter::ScaledInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    float factor = 0;
    switch (text.back()) {
    case 'k':
        factor = 1000.0f;
        break;
    case 'm':
        factor = 1000000.0f;
        break;
    case 'g':
        factor = 1000000000.0f;
        break;
    default:
        return std::nullopt;
    }
    float number = 0;
    // A lone "k" leaves an empty rest and throws, while "1.5 k" passes because ParseWhole trims
    // again.
    if (!ParseWhole(text.substr(0, text.size() - 1), number) || !std::isfinite(number)) {
        throw ConvertError("the text " + Quoted(text) + " is not a number with a size suffix");
    }
    // The product stays in single precision on purpose: that is how the tables have always
    // been scaled, so 12.345g is 12344999936, not 12345000000.
    const float result = number * factor;
    // 2^63 is a power of two, so the conversion to float is exact.
    const auto limit = static_cast<float>(kInt64Limit);
    if (!std::isfinite(result) || result < -limit || result >= limit) {
        throw ConvertError("the value " + Quoted(text) + " does not fit a 64-bit integer");
    }
    return static_cast<int64_t>(result);
}

nlohmann::ordered_json CellConverter::FloatValue(float value) {
    std::array<char, 32> buffer;
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // Widening 0.1f directly would write 0.10000000149011612; going through its shortest text
    // "0.1" gives the double that prints as 0.1.
    double shortest = 0;
    std::from_chars(buffer.data(), end, shortest);
    return shortest;
}

} // namespace game
