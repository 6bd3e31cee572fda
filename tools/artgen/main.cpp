/*
 * Command-line front end that turns the art descriptions into atlas and skeleton files. It parses
 * the options, loads the inputs, then either generates everything or paints just the atlases
 * picked with --only. The atlases that step returns stay in memory and feed the optional outputs:
 * contact sheet, pose frames, mock scenes and previews. The head bundle depends only on its names
 * file. Exit codes are 0 for success, 1 for an exception while working and 2 for a wrong command
 * line.
 */
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/Color.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/HeadBundle.h"
#include "tools/artgen/ScenePreview.h"
#include "tools/artgen/SkeletonPreview.h"
#include "tools/artgen/SkeletonWriter.h"

#include "engine/cli/ArgumentParser.h"

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rows of frames: every animation of a skeleton sampled at six times, plus its skins at rest.
void WritePoseSheet(const artgen::SkeletonFile& sk, const std::vector<artgen::Atlas>& atlases,
                    const std::string& path, double ppu, int cell, double cx, double cy) {
    // Row 0 shows the skins in setup pose and each animation gets one row below it. A skeleton
    // with 4 animations therefore makes 5 rows.
    const nlohmann::json& anims = sk.data.at("animations");
    std::vector<std::string> skins;
    for (const auto& [name, v] : sk.data.at("skins").items()) {
        // "default" is left out when there are named skins, and stands in only when it would
        // otherwise leave the list empty. skins[0], used for the animation rows, thus always
        // exists.
        if (name != "default") skins.push_back(name);
    }
    if (skins.empty()) skins.push_back("default");
    // At least six columns, because each animation row holds six frames; more than six skins widen
    // the sheet.
    int cols = std::max<int>(6, static_cast<int>(skins.size()));
    int rows = static_cast<int>(anims.size()) + 1;
    artgen::Canvas sheet(cols * cell, rows * cell);
    cairo_set_source_rgb(sheet.Cr(), 0.18, 0.52, 0.78);
    cairo_paint(sheet.Cr());
    auto put = [&](const artgen::Canvas& c, int col, int row) {
        cairo_set_source_surface(sheet.Cr(), c.Surface(), col * cell, row * cell);
        cairo_paint(sheet.Cr());
    };
    for (size_t i = 0; i < skins.size(); ++i) {
        // An empty track list gives the setup pose, so this row compares the skins without any
        // animation applied.
        put(artgen::RenderSkeletonPose(sk.data, atlases, skins[i], {}, ppu, cell, cell, cx, cy),
            static_cast<int>(i), 0);
    }
    int row = 1;
    for (const auto& [name, anim] : anims.items()) {
        double d = anim.at("duration");
        for (int f = 0; f < 6; ++f) {
            // Dividing by 5 makes the six frames include both ends: a duration of 2 s is sampled
            // at 0, 0.4, 0.8, 1.2, 1.6 and 2 s.
            put(artgen::RenderSkeletonPose(sk.data, atlases, skins[0], {{name, d * f / 5}}, ppu, cell, cell,
                                           cx, cy),
                f, row);
        }
        ++row;
    }
    sheet.WritePng(path);
}

int Usage() {
    std::cerr << "usage: artgen --art DIR --roster FILE --out DIR [--contact-sheet FILE] [--only A,B,...]\n"
                 "              [--head-names FILE --head-bundle FILE]\n"
                 "  Paints every atlas and skeleton of the game from the description files in DIR.\n"
                 "  --head-names/--head-bundle  also paints a portrait for each name of FILE into the\n"
                 "                 leaderboard's head bundle.\n"
                 "  --only  paints just the named atlases into OUT/Atlases (no skeletons), for quick looks.\n"
                 "  --preview DIR  also writes each atlas' sprites laid out on sea blue into DIR.\n"
                 "  --poses DIR    also writes frames of the angler, cat, wave and a boss into DIR.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string artDir, roster, outDir, sheet, only, preview, poses, headNames, headBundle;
    // Every option takes a value; any mistake prints the usage.
    engine::ArgumentParser parser;
    // Each option is tied to the variable that receives its value. The callbacks keep these
    // pointers, so the strings must outlive the Parse call below.
    const std::pair<const char*, std::string*> options[] = {
        {"--art", &artDir},          {"--roster", &roster},         {"--out", &outDir},
        {"--contact-sheet", &sheet}, {"--only", &only},             {"--poses", &poses},
        {"--preview", &preview},     {"--head-names", &headNames},  {"--head-bundle", &headBundle},
    };
    for (const auto& [name, value] : options) {
        // An init-capture: clang 14 (the fuzz build) cannot capture a structured binding.
        parser.Option({name}, [value = value](const std::string& v) {
            *value = v;
            return std::string();
        });
    }
    std::string error;
    if (!parser.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) return Usage();
    if (artDir.empty() || roster.empty() || outDir.empty()) return Usage();
    // The names file and the bundle path make sense only together, so giving one without the other
    // is a usage error.
    if (headNames.empty() != headBundle.empty()) return Usage();
    auto start = std::chrono::steady_clock::now();
    try {
        artgen::ArtInputs in = artgen::ArtInputs::Load(artDir, roster);
        std::vector<artgen::Atlas> atlases;
        if (only.empty()) {
            atlases = artgen::GenerateAll(in, outDir);
        } else {
            // "UI,Icons" becomes a set of two names. The jobs keep the order of AllAtlasJobs,
            // whatever order the names were typed in, and a repeated name paints its atlas once.
            std::set<std::string> wanted;
            std::stringstream ss(only);
            for (std::string name; std::getline(ss, name, ',');) wanted.insert(name);
            std::vector<artgen::AtlasJob> jobs;
            for (auto& job : artgen::AllAtlasJobs()) {
                if (wanted.count(job.name)) jobs.push_back(job);
            }
            // BuildAtlases is handed the Atlases folder itself, while GenerateAll above takes the
            // output root.
            std::filesystem::create_directories(outDir + "/Atlases");
            atlases = artgen::BuildAtlases(in, jobs, outDir + "/Atlases");
        }
        if (!sheet.empty()) artgen::MakeContactSheet(atlases).WritePng(sheet);
        if (!headBundle.empty()) {
            const std::vector<std::string> names = artgen::ReadHeadNames(headNames);
            artgen::WriteHeadBundle(names, headBundle);
            std::cout << "artgen: " << names.size() << " portraits in " << headBundle << "\n";
        }
        // Poses need the full set of atlases: BuildSkeletons throws when an attachment names a
        // sprite that no atlas has, so a run with --only skips them.
        if (!poses.empty() && only.empty()) {
            std::vector<artgen::SkeletonFile> skeletons = artgen::BuildSkeletons(in, atlases);
            // Pairs each sea with its own boat: map 0 with "boat1" up to map 3 with "boat4".
            for (int map = 0; map < 4; ++map) {
                artgen::MockScene(in, atlases, skeletons, map, "boat" + std::to_string(map + 1))
                    .WritePng(poses + "/scene_" + std::to_string(map) + ".png");
            }
            for (const auto& sk : skeletons) {
                // Scale and cell size together set how much world a frame shows: 360 pixels at 60
                // per metre is 6 m here, against 3 m for the wave and 8 m for the boss. The last
                // two numbers are the point in metres at the cell's centre.
                if (sk.name == "angler")
                    WritePoseSheet(sk, atlases, poses + "/angler_poses.png", 60, 360, 0.4, 1.2);
                if (sk.name == "cat")
                    WritePoseSheet(sk, atlases, poses + "/cat_poses.png", 150, 200, -1.3, 1.0);
                if (sk.name == "wave")
                    WritePoseSheet(sk, atlases, poses + "/wave_poses.png", 80, 240, 1.9, 0.5);
                if (sk.name == "Boss_ReefShark")
                    WritePoseSheet(sk, atlases, poses + "/boss_poses.png", 30, 240, 0, 0);
            }
        }
        if (!preview.empty()) {
            for (const auto& a : atlases) {
                artgen::MakePreview(a, artgen::Color::Hex("#2f86c8"), 1600, 1.0)
                    .WritePng(preview + "/" + a.name + "_preview.png");
            }
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "artgen: " << atlases.size() << " atlases in " << seconds << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << "\n";
        return 1;
    }
    // Drop cairo's caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    return 0;
}
