#include "game/data/JsonStructureLoader.h"

#include "game/data/DataError.h"
#include "game/foundation/Dbg.h"

#include "engine/resources/Resources.h"

namespace game {

std::string JsonStructureLoader::ResourceName(std::string_view fileName) {
    return "Jsons/" + std::string(fileName);
}

nlohmann::json JsonStructureLoader::Parse(std::string_view text, const std::string& file) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file, -1, "", std::string("not valid JSON (") + e.what() + ")");
    }
}

std::optional<nlohmann::json> JsonStructureLoader::LoadTop(std::string_view fileName) {
    std::string file = ResourceName(fileName);
    std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        Dbg::LogError("Json Read Name Is Null By " + std::string(fileName));
        return std::nullopt;
    }
    return Parse(*text, file);
}

const nlohmann::json& JsonStructureLoader::DataArray(const nlohmann::json& top, const std::string& file) {
    if (!top.is_object())
        throw DataError(file, -1, "", "the file must hold one object with a \"data\" array");
    auto it = top.find("data");
    if (it == top.end() || !it->is_array()) {
        throw DataError(file, -1, "data", "the file must hold one object with a \"data\" array");
    }
    return *it;
}

const nlohmann::json& JsonStructureLoader::RowObject(const nlohmann::json& rows, std::size_t index,
                                                     const std::string& file) {
    const nlohmann::json& row = rows[index];
    if (!row.is_object()) {
        throw DataError(file, static_cast<int>(index), "",
                        std::string("a row must be an object, found ") + row.type_name());
    }
    return row;
}

} // namespace game
