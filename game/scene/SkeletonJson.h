#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace game::skeleton_json {

/// A bone of a skeleton description (docs/formats/skeleton.md) at (x, y) metres of its
/// parent ("" for the root), neither turned nor scaled.
nlohmann::json Bone(std::string_view name, std::string_view parent, float x, float y = 0);
/// An animation of `seconds` that moves nothing: a length other parts of the game wait on.
nlohmann::json StillClip(float seconds);
/// A whole skeleton description named `name`: bones (parents first), slots, skins by name and
/// animations by name.
nlohmann::json Skeleton(std::string_view name, nlohmann::json bones, nlohmann::json slots,
                        nlohmann::json skins, nlohmann::json animations);

} // namespace game::skeleton_json
