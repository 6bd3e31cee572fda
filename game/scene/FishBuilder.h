#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the fish and catching group: the fish factory, the haul, the hook's trigger area,
/// the sea background with its depth and value labels, and the trigger detection. Registers
/// the templates of every species, the bottle, the catch splash, the background rows and the
/// labels.
void BuildFish(engine::Scene& scene);

/// Registers the templates alone (every species of the loaded tables, the bottle, the splash,
/// the rows and labels); BuildFish calls it.
void RegisterFishTemplates();

} // namespace game
