/*
 * Measures how the game's modules depend on each other. Make walks the scanned files once, asks
 * the rules for the module of each game file and of what it includes, and stores arrows, crossings
 * and sizes; the circles come last because they need the finished arrows. Summary and Details just
 * print what Make stored. KnownCrossings compares a list of tolerated includes with the report
 * both ways: Contains looks up a crossing in the list, Stale looks for entries the report lacks.
 */
#include "tools/layers/LayerReport.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace layers {

namespace {

// Searching backwards from position 0 can match at the start alone, so "tools/game/A.h" is not in
// the game.
bool InGame(const std::string& path) { return path.rfind("game/", 0) == 0; }

// Strongly connected groups of more than one module (Tarjan's algorithm).
std::vector<std::vector<std::string>> Circles(const std::map<std::pair<std::string, std::string>, int>& arrows) {
    std::map<std::string, std::vector<std::string>> next;
    for (const auto& [edge, count] : arrows) {
        next[edge.first].push_back(edge.second);
        // The lookup creates an empty entry, which makes a module without arrows of its own a node
        // too.
        next[edge.second];
    }
    // index is the order of the first visit; low is the smallest index found reachable from a
    // module through those still on the stack.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> groups;
    int counter = 0;
    // Traced for a -> b -> a: a gets 0 and b gets 1. b finds a on the stack and lowers its low to
    // 0, so it stays there; back in a, low equals index, and both are popped as one group.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : next[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // A module already off the stack belongs to a finished group and cannot share a
                // circle with v, so it is passed over.
                low[v] = std::min(low[v], index[w]);
            }
        }
        // v reaches back to a module visited earlier, and that one will collect it from the stack.
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        // A module by itself is no circle.
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            groups.push_back(std::move(group));
        }
    };
    for (const auto& [v, unused] : next) {
        if (!index.count(v)) visit(v);
    }
    // Sorted groups of sorted names make the output independent of the order of the visits.
    std::sort(groups.begin(), groups.end());
    return groups;
}

} // namespace

LayerReport LayerReport::Make(const SourceTree& tree, const LayerRules& rules) {
    LayerReport report;
    for (const SourceFile& file : tree.files()) {
        // Strictly greater, so the first of several equally long files is kept. This comes before
        // the game test because largestFile covers all folders.
        if (file.lines > report.largestFile.second) report.largestFile = {file.path, file.lines};
        if (!InGame(file.path)) continue;
        if (file.lines > report.largestGameFile.second) report.largestGameFile = {file.path, file.lines};
        const std::string from = rules.ModuleOf(file.path);
        if (from.empty()) {
            report.outside.push_back(file.path);
            continue;
        }
        for (const IncludeLine& include : file.includes) {
            const std::string to = rules.ModuleOf(include.path);
            // Paths that do not start with "game/", such as library headers, have no module and
            // make no arrow.
            if (to.empty() || to == from) continue;
            // Two includes from a to b are one arrow with a count of 2.
            ++report.arrows[{from, to}];
            if (!rules.MayUse(from, to)) report.upwardIncludes.push_back({file.path, include.line, from, to, include.path});
        }
        for (const InstanceCall& call : file.instanceCalls) {
            ++report.instanceCalls;
            // A set, so that a type defined in two headers of the same module still has one
            // candidate.
            std::set<std::string> modules;
            for (const std::string& header : tree.DefinitionsOf(call.type)) {
                if (const std::string m = rules.ModuleOf(header); !m.empty()) modules.insert(m);
            }
            // A type defined in several modules (or outside the game) is not told apart.
            if (modules.size() != 1 || *modules.begin() == from) continue;
            ++report.crossingInstanceCalls;
            const std::string& to = *modules.begin();
            if (!rules.MayUse(from, to)) report.upwardInstanceCalls.push_back({file.path, call.line, from, to, call.type});
        }
    }
    report.circles = Circles(report.arrows);
    return report;
}

int LayerReport::UpwardArrows() const {
    // Folds repeated crossings: three upward includes from a to b are one arrow.
    std::set<std::pair<std::string, std::string>> arrowsUp;
    for (const Crossing& c : upwardIncludes) arrowsUp.insert({c.from, c.to});
    return static_cast<int>(arrowsUp.size());
}

std::string LayerReport::Summary() const {
    std::ostringstream out;
    out << "include arrows between game modules: " << arrows.size() << ", " << UpwardArrows()
        << " of them upward or between peers\n";
    out << "upward includes: " << upwardIncludes.size() << "\n";
    out << "Instance() calls: " << instanceCalls << ", " << crossingInstanceCalls << " into another module, "
        << upwardInstanceCalls.size() << " of them upward or between peers\n";
    out << "modules in a circle of includes: ";
    if (circles.empty()) out << "none";
    // Two circles print as "a b; c d".
    for (std::size_t i = 0; i < circles.size(); ++i) {
        out << (i ? "; " : "");
        for (std::size_t j = 0; j < circles[i].size(); ++j) out << (j ? " " : "") << circles[i][j];
    }
    out << "\n";
    out << "largest game file: " << largestGameFile.first << " (" << largestGameFile.second << " lines)\n";
    out << "largest file: " << largestFile.first << " (" << largestFile.second << " lines)\n";
    if (!outside.empty()) out << "game files in no module: " << outside.size() << "\n";
    return out.str();
}

std::string LayerReport::Details() const {
    std::ostringstream out;
    for (const Crossing& c : upwardIncludes)
        out << c.file << ":" << c.line << ": " << c.from << " -> " << c.to << " (#include \"" << c.what << "\")\n";
    for (const Crossing& c : upwardInstanceCalls)
        out << c.file << ":" << c.line << ": " << c.from << " -> " << c.to << " (" << c.what << "::Instance())\n";
    for (const std::string& file : outside) out << file << ": in no module's folder\n";
    return out.str();
}

KnownCrossings KnownCrossings::Parse(const std::string& text) {
    KnownCrossings known;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string file, included;
        // Lines with fewer than two words are skipped, and words after the second are ignored.
        // Blanks separate the words, so a path cannot contain one.
        if (words >> file >> included) known.entries_.insert({file, included});
    }
    return known;
}

KnownCrossings KnownCrossings::Load(const std::string& path) {
    // A file that cannot be opened acts as an empty list, which tolerates nothing.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

bool KnownCrossings::Contains(const Crossing& include) const {
    // The line number is left out, so an entry still matches when its include moves within the
    // file.
    return entries_.count({include.file, include.what}) > 0;
}

std::vector<std::string> KnownCrossings::Stale(const LayerReport& report) const {
    std::set<std::pair<std::string, std::string>> found;
    for (const Crossing& c : report.upwardIncludes) found.insert({c.file, c.what});
    std::vector<std::string> stale;
    for (const auto& entry : entries_) {
        if (!found.count(entry)) stale.push_back(entry.first + " " + entry.second);
    }
    return stale;
}

} // namespace layers
