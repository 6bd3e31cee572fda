/*
 * Reads the layer file and tells which module a path belongs to and whether one module may use
 * another. Parse turns the layers round so that index 0 is the bottom, and MayUse depends on that
 * order: besides itself, a module may use just those with a lower index.
 */
#include "tools/layers/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace layers {

std::optional<LayerRules> LayerRules::Parse(std::string_view text, std::string& error) {
    LayerRules rules;
    // Shared by all the lines, because a module named in two layers would have two levels.
    std::set<std::string> seen;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> layer;
        // Trailing slashes go before the duplicate test, so "ui/" and "ui" are the same module.
        for (std::string module; words >> module;) {
            while (module.size() > 1 && module.back() == '/') module.pop_back();
            if (!seen.insert(module).second) {
                error = "line " + std::to_string(number) + ": the module " + module + " is named twice";
                return std::nullopt;
            }
            layer.push_back(module);
        }
        // Blank lines and pure comments add no layer and so shift no level.
        if (!layer.empty()) rules.layers_.push_back(std::move(layer));
    }
    if (rules.layers_.empty()) {
        error = "no module is named";
        return std::nullopt;
    }
    // The file gives the top layer first.
    std::reverse(rules.layers_.begin(), rules.layers_.end());
    return rules;
}

std::optional<LayerRules> LayerRules::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto rules = Parse(text.str(), error);
    if (!rules) error = path + ": " + error;
    return rules;
}

std::string LayerRules::ModuleOf(std::string_view path) const {
    constexpr std::string_view kGame = "game/";
    if (path.substr(0, kGame.size()) != kGame) return {};
    const std::string_view inGame = path.substr(kGame.size());
    // The longest match wins: with modules ui and ui/menu, "game/ui/menu/A.h" belongs to ui/menu.
    std::string best;
    for (const auto& layer : layers_) {
        for (const std::string& module : layer) {
            // The slash required after the name keeps ui from claiming "game/uikit/A.h".
            const bool holds = inGame.size() > module.size() && inGame.substr(0, module.size()) == module &&
                               inGame[module.size()] == '/';
            if (holds && module.size() > best.size()) best = module;
        }
    }
    return best;
}

int LayerRules::Level(const std::string& module) const {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (std::find(layers_[i].begin(), layers_[i].end(), module) != layers_[i].end())
            return static_cast<int>(i);
    }
    return -1;
}

bool LayerRules::MayUse(const std::string& from, const std::string& to) const {
    if (from == to) return true;
    const int a = Level(from);
    const int b = Level(to);
    // With ui above a layer of map and fish, ui is 1 and the others 0: ui may use map, but map may
    // not use fish. An unknown module has level -1 and would pass as the lowest without the tests
    // against 0.
    return a >= 0 && b >= 0 && b < a;
}

} // namespace layers
