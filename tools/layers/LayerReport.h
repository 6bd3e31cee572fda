#pragma once

#include "tools/layers/LayerRules.h"
#include "tools/layers/SourceTree.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace layers {

/// A use of one game module by another that the layers do not allow.
struct Crossing {
    std::string file;
    int line = 0;
    std::string from;
    std::string to;
    /// The included path, or the type whose Instance() is called.
    std::string what;
};

/// What the layer check finds in a source tree: the include arrows between game modules, the
/// ones running upward (or between peers), the circles they make, the `Instance()` calls that
/// reach a module the caller may not use, the files in no module, and the largest files.
class LayerReport {
public:
    static LayerReport Make(const SourceTree& tree, const LayerRules& rules);

    /// Module-to-module include counts (arrows), a module to itself left out.
    std::map<std::pair<std::string, std::string>, int> arrows;
    /// Includes that reach upward or sideways, in file order.
    std::vector<Crossing> upwardIncludes;
    /// Every `Type::Instance(` call in the game, those whose type lives in another module, and
    /// those whose type lives in a module the caller may not use.
    int instanceCalls = 0;
    int crossingInstanceCalls = 0;
    std::vector<Crossing> upwardInstanceCalls;
    /// Groups of modules that include each other round a circle (each group sorted).
    std::vector<std::vector<std::string>> circles;
    /// Game files in no module's folder.
    std::vector<std::string> outside;
    /// The longest file of the game, and of everything scanned.
    std::pair<std::string, int> largestGameFile;
    std::pair<std::string, int> largestFile;

    /// Number of arrows that run upward or sideways.
    int UpwardArrows() const;
    /// The figures in a few lines.
    std::string Summary() const;
    /// Every upward include and call, one a line ("file:line: from -> to (what)").
    std::string Details() const;
};

/// A list of upward includes tolerated while they are being turned round, one a line:
/// "FILE INCLUDED-PATH" ('#' starts a comment).
class KnownCrossings {
public:
    static KnownCrossings Parse(const std::string& text);
    static KnownCrossings Load(const std::string& path);

    bool Contains(const Crossing& include) const;
    /// The listed includes the report no longer finds (the list is to shrink with them).
    std::vector<std::string> Stale(const LayerReport& report) const;
    bool empty() const { return entries_.empty(); }

private:
    std::set<std::pair<std::string, std::string>> entries_;
};

} // namespace layers
