/*
 * Builds skeleton descriptions as JSON values in memory; the finished description takes over the
 * bone, slot, skin and animation parts that its caller built first.
 */
#include "game/scene/SkeletonJson.h"

#include <utility>

namespace game::skeleton_json {

using Json = nlohmann::json;

Json Bone(std::string_view name, std::string_view parent, float x, float y) {
    // An empty parent is written as JSON null, not as an empty string, so a root bone stays
    // distinct from one whose parent has a name.
    return {{"name", name},  {"parent", parent.empty() ? Json() : Json(parent)},
            {"x", x},        {"y", y},
            {"rotation", 0}, {"scaleX", 1},
            {"scaleY", 1},   {"length", 0}};
}

Json StillClip(float seconds) {
    return {{"duration", seconds},
            {"bones", Json::object()},
            {"slots", Json::object()},
            {"events", Json::array()}};
}

Json Skeleton(std::string_view name, Json bones, Json slots, Json skins, Json animations) {
    return {{"format", "tidewick-skeleton"},
            {"version", 1},
            {"name", name},
            {"bones", std::move(bones)},
            {"slots", std::move(slots)},
            {"skins", std::move(skins)},
            {"animations", std::move(animations)}};
}

} // namespace game::skeleton_json
