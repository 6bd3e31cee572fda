#include "game/data/JsonRowReader.h"

#include "game/data/DataError.h"

#include <limits>

namespace game {

JsonRowReader::JsonRowReader(const nlohmann::json& row, const std::string& file, int rowIndex)
    : row_(row), file_(file), rowIndex_(rowIndex) {}

const nlohmann::json* JsonRowReader::Member(std::string_view name) const {
    auto it = row_.find(name);
    if (it == row_.end() || it->is_null()) return nullptr;
    return &*it;
}

void JsonRowReader::Fail(std::string_view name, std::string_view expected,
                         const nlohmann::json& value) const {
    std::string found = value.type_name();
    if (value.is_primitive()) found += " " + value.dump();
    throw DataError(file_, rowIndex_, std::string(name),
                    "expected " + std::string(expected) + ", found " + found);
}

void JsonRowReader::operator()(std::string_view name, int& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            Fail(name, "a 32-bit integer", *value);
        }
        field = static_cast<int>(value->get<uint64_t>());
        return;
    }
    if (!value->is_number_integer()) Fail(name, "an integer", *value);
    int64_t wide = value->get<int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(name, "a 32-bit integer", *value);
    }
    field = static_cast<int>(wide);
}

void JsonRowReader::operator()(std::string_view name, int64_t& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    if (value->is_number_unsigned()) {
        if (value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Fail(name, "a 64-bit integer", *value);
        }
        field = static_cast<int64_t>(value->get<uint64_t>());
        return;
    }
    if (!value->is_number_integer()) Fail(name, "an integer", *value);
    field = value->get<int64_t>();
}

void JsonRowReader::operator()(std::string_view name, float& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    if (!value->is_number()) Fail(name, "a number", *value);
    field = value->get<float>();
}

void JsonRowReader::operator()(std::string_view name, bool& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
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
