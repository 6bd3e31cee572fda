#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the main screen's economy: the wallet bar (coins, cash, energy), the upgrade panel
/// with its exchange buttons, the offline-earnings panel, the start panel, the start bonus
/// roulette, the always-active holder of the wallet, energy and offline systems, and the
/// coin burst templates "CoinEff" and "CoinBigEff".
void BuildMainScreen(engine::Scene& scene);

} // namespace game
