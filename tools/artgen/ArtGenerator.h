#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace artgen {

/// One atlas the game needs and the function that paints its sprites.
struct AtlasJob {
    std::string name;
    std::function<AtlasContent(const ArtInputs&)> build;
};

/// Every atlas of the game, in the order they are listed in the output.
std::vector<AtlasJob> AllAtlasJobs();

/// Paints and packs the atlases of `jobs`, one thread per atlas; the result keeps the jobs' order.
/// When `writeDir` is not empty each thread also writes its atlas there (PNG compression is the
/// slowest step, so it runs in parallel too). The first failure is rethrown after all threads
/// have finished.
std::vector<Atlas> BuildAtlases(const ArtInputs& in, const std::vector<AtlasJob>& jobs,
                                const std::string& writeDir = "");

/// Builds everything into `outDir`: Atlases/<name>.png|json and Skeletons/<name>.json.
/// Returns the built atlases (for a contact sheet).
std::vector<Atlas> GenerateAll(const ArtInputs& in, const std::string& outDir);

} // namespace artgen
