#pragma once

#include "game/data/DataError.h"
#include "game/data/JsonRowReader.h"
#include "game/data/JsonStructureLoader.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Reads a text resource that holds one record object (not wrapped in "data").
class ReadJsonTool {
public:
    /// The record in resource `name` (a full resource name, no folder added), or nothing
    /// when the resource is missing or empty ("LoadJson ==== NO File" at debug level).
    /// A member of the wrong type throws a DataError.
    template <class T> static std::optional<T> GetJsonData(std::string_view name) {
        std::string file(name);
        std::optional<std::string> text = engine::Resources::LoadText(name);
        if (!text || text->empty()) {
            engine::Log::Info("LoadJson ==== NO File");
            return std::nullopt;
        }
        nlohmann::json object = JsonStructureLoader::Parse(*text, file);
        if (!object.is_object()) throw DataError(file, -1, "", "the file must hold one object");
        T record;
        JsonRowReader(object, file, -1).Read(record);
        engine::Log::Info("Load   " + object.dump() + " ==== OK");
        return record;
    }
};

} // namespace game
