/*
 * Empties the engine's shared asset caches and swaps the folders assets are looked up in. Changing
 * folders drops only the Resources cache, so GameHarness calls ForgetLoadedAssets first.
 */
#include "engine/testing/CleanState.h"

#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Templates.h"
#include "engine/render/Atlases.h"
#include "engine/resources/Resources.h"

namespace engine {

std::vector<std::string> CleanState::GameAssetRoots() {
    return {TIDEWICK_ASSETS_DIR, TIDEWICK_GENERATED_ASSETS_DIR};
}

void CleanState::ForgetLoadedAssets() {
    // Skeletons point at atlas sprites: they go first.
    SkeletonData::ClearCache();
    Atlases::Reset();
    AudioClip::ClearCache();
    Templates::Clear();
    Resources::ClearCache();
}

void CleanState::UseAssetRoots(const std::vector<std::string>& roots) {
    Resources::ClearAddedRoots();
    Resources::SetRoot(roots.empty() ? std::string() : roots.front());
    // Starts at 1 because the first entry is already the root.
    for (std::size_t i = 1; i < roots.size(); ++i) Resources::AddRoot(roots[i]);
    Resources::ClearCache();
}

} // namespace engine
