#pragma once

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Sprite.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace artgen {

/// One animation to pose a skeleton with: `name` at `time` seconds (empty name: setup pose).
struct PoseTrack {
    std::string animation;
    double time = 0;
};

/// Draws a skeleton (in the written format) posed by `tracks` (applied in order, like tracks
/// 0, 1, ...) with skin `skin`, at `ppu` pixels per metre, onto a `w` x `h` canvas whose centre
/// is the world point (`cx`, `cy`) metres. A small reference of how the format is meant to be
/// played, used for previews and tests.
Canvas RenderSkeletonPose(const nlohmann::json& skeleton, const std::vector<Atlas>& atlases,
                          const std::string& skin, const std::vector<PoseTrack>& tracks, double ppu, int w,
                          int h, double cx, double cy);

/// World position (metres) of bone `bone` in that pose.
void BoneWorldPosition(const nlohmann::json& skeleton, const std::vector<PoseTrack>& tracks,
                       const std::string& bone, double& x, double& y);

} // namespace artgen
