/*
 * Reads the roster and the description files into JSON trees once, and looks descriptions up by
 * group and key afterwards. Describe goes through Group, so a missing file and a missing key give
 * different messages. Both return references into this object, which must outlive them.
 */
#include "tools/artgen/ArtInputs.h"

#include "tools/artgen/Desc.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace artgen {

ArtInputs ArtInputs::Load(const std::string& artDir, const std::string& rosterPath) {
    ArtInputs in;
    in.roster = LoadJson(rosterPath);
    in.art = nlohmann::json::object();
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(artDir)) {
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting makes the first unreadable file reported the same on
    // each run.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) in.art[f.stem().string()] = LoadJson(f.string());
    return in;
}

const nlohmann::json& ArtInputs::Group(const std::string& group) const {
    auto it = art.find(group);
    if (it == art.end()) throw std::runtime_error("missing description file " + group + ".json");
    return *it;
}

const nlohmann::json& ArtInputs::Describe(const std::string& group, const std::string& key) const {
    const nlohmann::json& g = Group(group);
    auto it = g.find(key);
    if (it == g.end()) throw std::runtime_error(group + ".json has no description for '" + key + "'");
    return *it;
}

} // namespace artgen
