#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace artgen {

/// Everything the generator reads: the roster of the game and the art description files.
struct ArtInputs {
    /// assets/design/roster.json: species, bosses, boats and seas with their keys.
    nlohmann::json roster;
    /// One member per description file of assets/art, named after the file without ".json".
    nlohmann::json art;

    /// Loads the roster and every "*.json" in `artDir`; throws std::runtime_error naming the file.
    static ArtInputs Load(const std::string& artDir, const std::string& rosterPath);

    /// The description `group`.`key` (for example "fishes", "clownfish"); throws with both names
    /// when it is missing.
    const nlohmann::json& Describe(const std::string& group, const std::string& key) const;
    /// The whole description file `group`; throws when it is missing.
    const nlohmann::json& Group(const std::string& group) const;
};

} // namespace artgen
