#include "game/scene/StandInSkeletons.h"

#include "game/scene/SkeletonJson.h"

#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace game {

namespace {

using Json = nlohmann::json;
using skeleton_json::Bone;
using skeleton_json::Skeleton;
using skeleton_json::StillClip;

// Bones and lengths as the generated art has them (the rod's tip up and to the right of
// the root on the waterline). Null for a name without a stand-in.
Json StandIn(std::string_view name) {
    const Json noSkins = {{"default", Json::object()}};
    if (name == "angler") {
        Json skins = noSkins;
        // Gives the skins boat1 to boat6 beside "default"; they are empty, so choosing one finds
        // its name but no picture.
        for (int i = 1; i <= 6; ++i) skins["boat" + std::to_string(i)] = Json::object();
        return Skeleton("angler",
                        Json::array({Bone("bone", "", 0, 0), Bone("diaogou", "bone", 1.49f, 2.89f)}),
                        Json::array(), std::move(skins),
                        {{"changtai", StillClip(2.4f)},
                         {"xiagou", StillClip(1.0f)},
                         {"shougou", StillClip(1.0f)},
                         {"shengli", StillClip(1.2f)},
                         {"gouZiRongHe", StillClip(1.0f)},
                         {"upgrade", StillClip(0.5f)}});
    }
    if (name == "wave") {
        return Skeleton("wave", Json::array({Bone("bone", "", 0, 0)}), Json::array(), noSkins,
                        {{"animation", StillClip(1.0f)}});
    }
    if (name == "cat") {
        return Skeleton("cat", Json::array({Bone("bone", "", 0, 0)}), Json::array(), noSkins,
                        {{"idle", StillClip(2.0f)}, {"idle2", StillClip(1.6f)}});
    }
    return nullptr;
}

// The transparent std::less<> lets a string_view be looked up without building a string. Each
// skeleton sits behind its own pointer, so addresses handed out earlier stay valid as the map
// grows.
std::map<std::string, std::unique_ptr<engine::SkeletonData>, std::less<>>& StandIns() {
    static std::map<std::string, std::unique_ptr<engine::SkeletonData>, std::less<>> held;
    return held;
}

} // namespace

const engine::SkeletonData* SkeletonOrStandIn(std::string_view name) {
    const std::string path = "Skeletons/" + std::string(name);
    // Asked first, so a missing file is not reported as an error of the skeleton loader.
    if (engine::Resources::Resolve(path, {".json"})) {
        if (const engine::SkeletonData* art = engine::SkeletonData::Load(path)) return art;
    }
    auto found = StandIns().find(name);
    if (found != StandIns().end()) return found->second.get();
    const Json description = StandIn(name);
    if (description.is_null()) return nullptr;
    std::string error;
    std::unique_ptr<engine::SkeletonData> made =
        engine::SkeletonData::Read(description, "stand-in " + std::string(name), error, false);
    // A failed read is logged and not stored, so the next request for the name tries, and logs,
    // again.
    if (!made) {
        engine::Log::Error(error);
        return nullptr;
    }
    return StandIns().emplace(std::string(name), std::move(made)).first->second.get();
}

} // namespace game
