/*
 * Runs the layer check from the command line: it reads the options, loads the rules, scans the
 * sources, prints the figures and, with --check, counts each finding as a failure. Figures go to
 * out, complaints to err. The result is 0 for success, 1 for a failed check and 2 for bad
 * arguments or rules that do not load; without --check, crossings do not change it.
 */
#include "tools/layers/LayerCommand.h"

#include "tools/layers/LayerReport.h"
#include "tools/layers/LayerRules.h"
#include "tools/layers/SourceTree.h"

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Points at the string an option fills, or is null for flags and unknown words. When an
        // option is repeated, the last value wins.
        std::string* value = a == "--root" ? &root : a == "--layers" ? &layersFile : a == "--known" ? &knownFile : nullptr;
        if (value) {
            if (i + 1 >= args.size()) {
                err << "tidewick_layers: " << a << " needs a value\n" << kUsage;
                return 2;
            }
            *value = args[++i];
        } else if (a == "--check") {
            check = true;
        } else if (a == "--details") {
            details = true;
        } else if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        } else {
            err << "tidewick_layers: unknown option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Worked out after the loop so that --root counts wherever it stands: "--root a" gives
    // a/game/layers.txt. A path given with --layers is not joined to the root.
    if (layersFile.empty()) layersFile = (std::filesystem::path(root) / "game" / "layers.txt").string();
    std::string error;
    auto rules = LayerRules::Load(layersFile, error);
    if (!rules) {
        err << "tidewick_layers: " << error << "\n";
        return 2;
    }
    // Files of engine and tools are in no module, but they count for the largest file.
    const SourceTree tree = SourceTree::Scan(root, {"engine", "game", "tools"});
    const LayerReport report = LayerReport::Make(tree, *rules);
    out << report.Summary();
    if (details) out << report.Details();
    if (!check) return 0;

    // With an empty list no upward include is tolerated and no entry can be stale.
    const KnownCrossings known = knownFile.empty() ? KnownCrossings{} : KnownCrossings::Load(knownFile);
    int failures = 0;
    // Upward Instance() calls are not checked here; they show in the figures and details alone.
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
    return failures ? 1 : 0;
}

} // namespace layers
