/*
 * Runs the art build as a list of named jobs, each turned by its own thread into a finished atlas.
 * GenerateAll makes the folders, builds the atlases and only then the skeletons, because
 * BuildSkeletons takes the finished atlases as input. The threads share the inputs read-only and
 * meet again at the joins, so nothing is locked.
 */
#include "tools/artgen/ArtGenerator.h"

#include "tools/artgen/AtlasWriter.h"
#include "tools/artgen/BossAtlas.h"
#include "tools/artgen/FishAtlas.h"
#include "tools/artgen/GiftCardAtlas.h"
#include "tools/artgen/HeadAtlas.h"
#include "tools/artgen/SeaAtlas.h"
#include "tools/artgen/SkeletonWriter.h"
#include "tools/artgen/UiAtlas.h"
#include "tools/artgen/WorldAtlas.h"

#include <exception>
#include <filesystem>
#include <thread>

namespace artgen {

std::vector<AtlasJob> AllAtlasJobs() {
    std::vector<AtlasJob> jobs{{"Fishes", BuildFishAtlas},        {"FishIcons", BuildFishIconAtlas},
                               {"Bosses", BuildBossAtlas},        {"BossIcons", BuildBossIconAtlas},
                               {"BoatIcons", BuildBoatIconAtlas}, {"Angler", BuildAnglerAtlas},
                               {"Effects", BuildEffectsAtlas},    {"UI", BuildUiAtlas},
                               {"Icons", BuildIconAtlas},         {"Heads", BuildHeadAtlas},
                               {"GiftCards", BuildGiftCardAtlas}};
    // The seas are named Sea0 to Sea3; map is captured by value because the function runs after
    // this loop variable is gone.
    for (int map = 0; map < 4; ++map) {
        jobs.push_back(
            {"Sea" + std::to_string(map), [map](const ArtInputs& in) { return BuildSeaAtlas(in, map); }});
    }
    return jobs;
}

std::vector<Atlas> BuildAtlases(const ArtInputs& in, const std::vector<AtlasJob>& jobs,
                                const std::string& writeDir) {
    // Both vectors get their full size before a thread starts, so each thread writes only its own
    // slot and nothing is reallocated under it.
    std::vector<Atlas> atlases(jobs.size());
    std::vector<std::exception_ptr> errors(jobs.size());
    std::vector<std::thread> threads;
    threads.reserve(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        threads.emplace_back([&, i] {
            try {
                AtlasContent content = jobs[i].build(in);
                content.name = jobs[i].name;
                atlases[i] = ComposeAtlas(std::move(content));
                if (!writeDir.empty()) WriteAtlas(atlases[i], writeDir);
            } catch (...) {
                // An exception leaving the thread function would end the program, so it is kept
                // for after the joins.
                errors[i] = std::current_exception();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    // When several jobs fail, the one earliest in the list is reported.
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }
    return atlases;
}

std::vector<Atlas> GenerateAll(const ArtInputs& in, const std::string& outDir) {
    std::filesystem::create_directories(outDir + "/Atlases");
    std::filesystem::create_directories(outDir + "/Skeletons");
    std::vector<Atlas> atlases = BuildAtlases(in, AllAtlasJobs(), outDir + "/Atlases");
    for (const SkeletonFile& s : BuildSkeletons(in, atlases)) WriteSkeleton(s, outDir + "/Skeletons");
    return atlases;
}

} // namespace artgen
