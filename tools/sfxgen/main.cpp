/*
 * Command-line front end that parses a recipe file, renders the wanted clips one after another in
 * book order and writes each as a WAV file, printing a table row per clip. The exit code is 2 for
 * too few arguments, 1 for a caught exception or failed write, and 0 otherwise.
 */
#include "tools/sfxgen/RecipeError.h"
#include "tools/sfxgen/RecipeParser.h"
#include "tools/sfxgen/SoundGenerator.h"
#include "tools/sfxgen/WavWriter.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: sfxgen RECIPES.json OUTPUT_DIR [CLIP_NAME...]\n"
                 "Renders every clip of RECIPES.json (or only the named ones) to OUTPUT_DIR/<name>.wav.\n");
    return 2;
}

// Names start at the fourth argument; without them every clip is wanted. The match is exact and
// case-sensitive.
bool Wanted(const sfxgen::ClipRecipe& clip, int argc, char** argv) {
    if (argc <= 3) return true;
    for (int i = 3; i < argc; ++i) {
        if (clip.name == argv[i]) return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    // Taken before parsing, so the closing total includes it.
    const auto began = std::chrono::steady_clock::now();
    try {
        const sfxgen::RecipeBook book = sfxgen::RecipeParser::ParseFile(argv[1]);
        const std::filesystem::path outDir = argv[2];
        std::filesystem::create_directories(outDir);
        // Keeps only a reference, so `book` has to be declared before it.
        const sfxgen::SoundGenerator generator(book);
        std::printf("%-14s %7s %3s %9s %9s %8s %8s\n", "clip", "seconds", "ch", "rms dBFS", "peak dBFS",
                    "gain dB", "ms");
        int written = 0;
        for (const sfxgen::ClipRecipe& clip : book.clips) {
            if (!Wanted(clip, argc, argv)) continue;
            const auto start = std::chrono::steady_clock::now();
            sfxgen::LoudnessReport report;
            const sfxgen::AudioBuffer buffer = generator.Generate(clip, &report);
            const std::string path = (outDir / (clip.name + ".wav")).string();
            if (!sfxgen::WavWriter::Write(buffer, path)) {
                std::fprintf(stderr, "sfxgen: clip \"%s\": cannot write %s\n", clip.name.c_str(),
                             path.c_str());
                // One failed write ends the run; clips already written stay on disk.
                return 1;
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            std::printf("%-14s %7.2f %3d %9.2f %9.2f %8.2f %8.0f%s\n", clip.name.c_str(), clip.duration,
                        clip.channels, report.rmsDb, report.peakDb, report.gainDb, ms,
                        report.limited ? "  (peaks limited)" : "");
            // The same sum the generator normalises to: a book target of -20 with a clip level of
            // -3 gives -23, so an RMS of -24.5 is reported as -1.5 dB off. The warning leaves the
            // exit code alone.
            const double target = book.targetRmsDb + clip.levelDb;
            if (std::fabs(report.rmsDb - target) > 1.0) {
                std::printf("sfxgen: warning: clip \"%s\" ends %.1f dB from its loudness target %.1f dBFS\n",
                            clip.name.c_str(), report.rmsDb - target, target);
            }
            ++written;
        }
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("sfxgen: %d clips in %.2f s\n", written, total);
    } catch (const sfxgen::RecipeError& e) {
        // Recipe errors are reported with the recipe file's path; other exceptions carry only
        // their own text.
        std::fprintf(stderr, "sfxgen: %s: %s\n", argv[1], e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
