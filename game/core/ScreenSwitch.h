#pragma once

#include "engine/core/Object.h"

namespace game {

/// The main screen and the in-round display, as the round sees them. The screens' UIManager
/// implements it and registers itself when it wakes, so the round, the boss and the tally
/// switch the screens without reaching up into them.
class ScreenSwitch {
public:
    /// The switch registered last, while the object that registered it lives; else nullptr.
    static ScreenSwitch* Current() { return owner_.get() ? switch_ : nullptr; }

    /// Shows (after refreshing the offline earnings) or hides the main screen.
    virtual void MainUI(bool show) = 0;
    /// Shows or hides the in-round display.
    virtual void GamingUI(bool show) = 0;
    /// Cash elements for non-organic players, their stand-in art for the others, and the
    /// reminder markers from the player's progress.
    virtual void RefreshDisplay() = 0;

protected:
    ~ScreenSwitch() = default;
    /// Makes `screens` the current switch for as long as `owner` lives.
    static void Register(engine::Object* owner, ScreenSwitch* screens) {
        owner_ = owner;
        switch_ = screens;
    }

private:
    static inline engine::Ref<engine::Object> owner_;
    static inline ScreenSwitch* switch_ = nullptr;
};

} // namespace game
