#include "game/scene/StandInSkeletons.h"

#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <map>
#include <memory>
#include <string>

namespace game {

namespace {

// A null parent becomes the bare JSON word null, which marks a root bone; a given parent is
// quoted. Names go in unescaped, so they must not hold quotes or backslashes.
std::string Bone(const char* name, const char* parent, float x, float y) {
    std::string p = parent ? std::string("\"") + parent + "\"" : "null";
    return std::string("{\"name\":\"") + name + "\",\"parent\":" + p + ",\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + ",\"rotation\":0,\"scaleX\":1,\"scaleY\":1,\"length\":0}";
}

std::string Animation(const char* name, float duration) {
    return std::string("\"") + name + "\":{\"duration\":" + std::to_string(duration) +
           ",\"bones\":{},\"slots\":{},\"events\":[]}";
}

// The three lists arrive already joined with commas but without their outer brackets, which are
// added here.
std::string Skeleton(const char* name, const std::string& bones, const std::string& skins,
                     const std::string& animations) {
    return std::string("{\"format\":\"tidewick-skeleton\",\"version\":1,\"name\":\"") + name +
           "\",\"bones\":[" + bones + "],\"slots\":[],\"skins\":{" + skins + "},\"animations\":{" +
           animations + "}}";
}

// Bones and lengths as the generated art has them (the rod's tip up and to the right of
// the root on the waterline).
std::string StandInText(std::string_view name) {
    if (name == "angler") {
        std::string skins = "\"default\":{}";
        // Each added skin brings its own leading comma because "default" already stands first; the
        // loop yields boat1 to boat6.
        for (int i = 1; i <= 6; ++i) skins += ",\"boat" + std::to_string(i) + "\":{}";
        return Skeleton("angler", Bone("bone", nullptr, 0, 0) + "," + Bone("diaogou", "bone", 1.49f, 2.89f),
                        skins,
                        Animation("changtai", 2.4f) + "," + Animation("xiagou", 1.0f) + "," +
                            Animation("shougou", 1.0f) + "," + Animation("shengli", 1.2f) + "," +
                            Animation("gouZiRongHe", 1.0f) + "," + Animation("upgrade", 0.5f));
    }
    if (name == "wave")
        return Skeleton("wave", Bone("bone", nullptr, 0, 0), "\"default\":{}", Animation("animation", 1.0f));
    if (name == "cat") {
        return Skeleton("cat", Bone("bone", nullptr, 0, 0), "\"default\":{}",
                        Animation("idle", 2.0f) + "," + Animation("idle2", 1.6f));
    }
    return {};
}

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
    // The map's std::less<> lets the string_view be looked up without building a string.
    auto found = StandIns().find(name);
    if (found != StandIns().end()) return found->second.get();
    const std::string text = StandInText(name);
    if (text.empty()) return nullptr;
    std::string error;
    std::unique_ptr<engine::SkeletonData> made =
        engine::SkeletonData::Parse(text, "stand-in " + std::string(name), error, false);
    // A failed parse is logged and not stored, so the next call for that name tries again.
    if (!made) {
        engine::Log::Error(error);
        return nullptr;
    }
    // The map owns the skeleton through a unique_ptr, so the returned pointer stays valid as more
    // entries are added.
    return StandIns().emplace(std::string(name), std::move(made)).first->second.get();
}

} // namespace game
