#pragma once

#include <string_view>

namespace engine {
class SkeletonData;
}

namespace game {

/// The skeleton `name` ("angler", "wave" or "cat") from "Skeletons/<name>", or, while the art
/// has not been generated, a picture-less stand-in with the same bones, skins and animation
/// lengths, so the round plays the same either way. nullptr for other names without art.
const engine::SkeletonData* SkeletonOrStandIn(std::string_view name);

} // namespace game
