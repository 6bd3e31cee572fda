#pragma once

#include "game/foundation/Registration.h"

namespace game {

/// The main screen and the in-round display, as the round sees them. The screens' UIManager
/// implements it and registers itself when it wakes, so the round, the boss and the tally
/// switch the screens without reaching up into them.
class ScreenSwitch : public Registration<ScreenSwitch> {
public:
    /// Shows (after refreshing the offline earnings) or hides the main screen.
    virtual void MainUI(bool show) = 0;
    /// Shows or hides the in-round display.
    virtual void GamingUI(bool show) = 0;
    /// Cash elements for non-organic players, their stand-in art for the others, and the
    /// reminder markers from the player's progress.
    virtual void RefreshDisplay() = 0;

protected:
    ~ScreenSwitch() = default;
};

} // namespace game
