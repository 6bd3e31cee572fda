#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

/// The game's modules in their layers, read from `game/layers.txt`: one line per layer, the
/// top one first; the modules of a line (folders under `game/`) are peers. A module may use
/// (include, call) itself and any module on a line below its own, never one above it nor a
/// peer.
class LayerRules {
public:
    /// Reads the rules from the text of the file; returns nothing and sets `error` (with the
    /// line number) when a line names a module twice or the text names none.
    static std::optional<LayerRules> Parse(std::string_view text, std::string& error);
    /// Reads the rules from a file.
    static std::optional<LayerRules> Load(const std::string& path, std::string& error);

    /// The module a repository path belongs to ("hook" for "game/hook/Hook.h", "main/web" for
    /// "game/main/web/WebMain.cpp": the longest module folder that holds it); empty when the
    /// path is outside `game/` or in no module's folder.
    std::string ModuleOf(std::string_view path) const;
    /// The layer of a module, 0 for the bottom one; -1 for a name that is no module.
    int Level(const std::string& module) const;
    /// Whether code of module `from` may use module `to`.
    bool MayUse(const std::string& from, const std::string& to) const;

    /// The layers, bottom first, each with its modules in the order the file gives them.
    const std::vector<std::vector<std::string>>& layers() const { return layers_; }

private:
    std::vector<std::vector<std::string>> layers_;
};

} // namespace layers
