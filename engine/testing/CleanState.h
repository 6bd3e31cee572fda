#pragma once

#include <string>
#include <vector>

namespace engine {

/// The engine's process-wide state put back to how a fresh start of the program finds it,
/// so that a test sees the same engine whether it runs alone, after others or in any order.
class CleanState {
public:
    /// The game's asset folders: the shipped assets, then the art and sound generated in
    /// the build tree.
    static std::vector<std::string> GameAssetRoots();
    /// Forgets every loaded atlas (with the picture fonts), skeleton, sound clip, template
    /// and cached folder listing. Only when nothing points at them any more: no scene.
    static void ForgetLoadedAssets();
    /// Makes `roots` the asset folders: the first is the root, the others are added after
    /// it (none: the default root, see Resources::SetRoot). The folder listings are read anew.
    static void UseAssetRoots(const std::vector<std::string>& roots);
};

} // namespace engine
