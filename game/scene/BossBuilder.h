#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the boss encounter group: the boss manager and the fight screen (warning banner,
/// blood and time bars, countdown, reel wheel, tap button and first-fight hint). Registers
/// the template of every boss of the loaded tables.
void BuildBoss(engine::Scene& scene);

/// Registers the boss templates alone, one per boss under its prefabName; BuildBoss calls it.
void RegisterBossTemplates();

} // namespace game
