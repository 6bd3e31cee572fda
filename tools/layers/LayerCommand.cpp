/*
 * Runs the layer check from command line to exit code. The options are parsed first, then the
 * layer rules are loaded, the source tree is scanned, and a report built from both is printed to
 * `out`. Only with --check do the findings affect the result: each one goes to `err` as a line of
 * its own and adds to a failure count. Rules that can't be loaded end the run with 2 before
 * anything is scanned.
 */
#include "tools/layers/LayerCommand.h"

#include "tools/layers/LayerReport.h"
#include "tools/layers/LayerRules.h"
#include "tools/layers/SourceTree.h"

#include "engine/cli/ArgumentParser.h"

#include <filesystem>
#include <ostream>

namespace layers {

namespace {

constexpr const char* kUsage =
    "usage: tidewick_layers [--root DIR] [--layers FILE] [--known FILE] [--check] [--details]\n"
    "  --root DIR     the repository (default: the current folder)\n"
    "  --layers FILE  the modules in their layers (default: DIR/game/layers.txt)\n"
    "  --known FILE   upward includes tolerated for now, \"FILE INCLUDED\" a line\n"
    "  --check        fail on an upward include not known, a known one gone, a file in no module\n"
    "  --details      list every upward include and Instance() call\n";

} // namespace

int LayerCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string root = ".";
    std::string layersFile;
    std::string knownFile;
    bool check = false;
    bool details = false;
    bool help = false;
    engine::ArgumentParser p;
    p.Option({"--root"}, [&](const std::string& v) { return root = v, std::string(); });
    p.Option({"--layers"}, [&](const std::string& v) { return layersFile = v, std::string(); });
    p.Option({"--known"}, [&](const std::string& v) { return knownFile = v, std::string(); });
    p.Flag({"--check"}, [&] { check = true; });
    p.Flag({"--details"}, [&] { details = true; });
    p.Flag({"--help", "-h"}, [&] { help = true; }, true);
    // Every argument is an option.
    p.unknownArgument = p.unknownOption;
    std::string parseError;
    if (!p.Parse(args, parseError)) return engine::ArgumentParser::UsageError(err, "tidewick_layers", parseError, kUsage);
    if (help) {
        out << kUsage;
        return 0;
    }
    // Resolved after parsing, so --root and --layers may come in either order. A path given with
    // --layers is used as it stands, not joined to the root.
    if (layersFile.empty()) layersFile = (std::filesystem::path(root) / "game" / "layers.txt").string();
    std::string error;
    auto rules = LayerRules::Load(layersFile, error);
    if (!rules) {
        err << "tidewick_layers: " << error << "\n";
        return 2;
    }
    const SourceTree tree = SourceTree::Scan(root, {"engine", "game", "tools"});
    const LayerReport report = LayerReport::Make(tree, *rules);
    out << report.Summary();
    if (details) out << report.Details();
    // Without --check the result is 0 whatever the report holds, and the known list is not read.
    if (!check) return 0;

    const KnownCrossings known = knownFile.empty() ? KnownCrossings{} : KnownCrossings::Load(knownFile);
    int failures = 0;
    // Only includes count as failures here; upward Instance() calls never change the exit code.
    for (const Crossing& c : report.upwardIncludes) {
        if (known.Contains(c)) continue;
        err << c.file << ":" << c.line << ": the " << c.from << " module may not include " << c.what << " (module "
            << c.to << ", not below it)\n";
        ++failures;
    }
    for (const std::string& gone : known.Stale(report)) {
        err << knownFile << ": \"" << gone << "\" no longer runs upward: take it off the list\n";
        ++failures;
    }
    for (const std::string& file : report.outside) {
        err << file << ": in no module of " << layersFile << "\n";
        ++failures;
    }
    // The count is folded to 1 because many systems keep only eight bits of an exit status, where
    // 256 failures would read as 0.
    return failures ? 1 : 0;
}

} // namespace layers
