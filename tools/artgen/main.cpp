#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/SkeletonWriter.h"

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

int Usage() {
    std::cerr
        << "usage: artgen --art DIR --roster FILE --out DIR [--contact-sheet FILE] [--only A,B,...]\n"
           "  Paints every atlas and skeleton of the game from the description files in DIR.\n"
           "  --only  paints just the named atlases into OUT/Atlases (no skeletons), for quick looks.\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string artDir, roster, outDir, sheet, only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        if (a == "--art") {
            artDir = argv[++i];
        } else if (a == "--roster") {
            roster = argv[++i];
        } else if (a == "--out") {
            outDir = argv[++i];
        } else if (a == "--contact-sheet") {
            sheet = argv[++i];
        } else if (a == "--only") {
            only = argv[++i];
        } else {
            return Usage();
        }
    }
    if (artDir.empty() || roster.empty() || outDir.empty()) return Usage();
    auto start = std::chrono::steady_clock::now();
    try {
        artgen::ArtInputs in = artgen::ArtInputs::Load(artDir, roster);
        std::vector<artgen::Atlas> atlases;
        if (only.empty()) {
            atlases = artgen::GenerateAll(in, outDir);
        } else {
            std::set<std::string> wanted;
            std::stringstream ss(only);
            for (std::string name; std::getline(ss, name, ',');) wanted.insert(name);
            std::vector<artgen::AtlasJob> jobs;
            for (auto& job : artgen::AllAtlasJobs()) {
                if (wanted.count(job.name)) jobs.push_back(job);
            }
            std::filesystem::create_directories(outDir + "/Atlases");
            atlases = artgen::BuildAtlases(in, jobs, outDir + "/Atlases");
        }
        if (!sheet.empty()) artgen::MakeContactSheet(atlases).WritePng(sheet);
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
