#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

/// The exchange buttons laid over the three upgrade buttons: shown while the upgrade below
/// cannot be bought, and offering, once per round, to exchange cash for coins.
class Skill2Cash2Coin : public OptimizedComponent {
public:
    void Start() override;

    /// Shows each exchange button exactly when the matching upgrade button is disabled.
    void Refresh(bool _is01, bool _is02, bool _is03);
    /// A press: unless the offer is used up, opens the cash-to-coins dialog for a
    /// non-organic player holding more than 1.0 cash; uses the offer up either way.
    void OnClick();

    /// The offer has been used this round; the end of the round clears it.
    static bool IsOnec() { return isOnec; }
    static void IsOnec(bool value) { isOnec = value; }

    engine::Ref<engine::Button> click01, click02, click03;

private:
    static inline bool isOnec = false;
};

} // namespace game
