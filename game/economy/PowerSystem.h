#pragma once

#include "game/data/PowerDisplay.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/ApplicationPause.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the energy count and the countdown to the next refill, and performs the timed
/// refills: refills due since the last one are granted at once, the rest by a countdown of
/// frame-time seconds while energy is below its maximum.
class PowerSystem : public OptimizedComponent, public engine::IApplicationPause, public PowerDisplay {
public:
    /// The live system, or nullptr.
    static PowerSystem* Instance() { return _instance.get(); }

    /// Becomes the live system and the stored energy's display.
    void Awake() override;
    void Start() override;
    /// Back from the background: the refills due by the clock are granted and the countdown
    /// starts again from it.
    void OnApplicationPause(bool paused) override;

    /// Grants the refills due and starts the countdown when energy is not full.
    void StartTimer();
    /// A timed refill, then the display; ends the countdown once energy is full.
    void ReAddPower();
    /// An extra refill (the re-power dialog), then the display.
    void ReAddPowerWithOutTime();
    /// Sets the count label: energy " / " 30.
    void UpdateText();
    /// A unit was spent: StartTimer, then UpdateText.
    void PowerSpent() override;

    engine::Ref<engine::Text> count;
    /// Countdown on the main screen; hidden while energy is full.
    engine::Ref<engine::Text> timer;
    /// The same countdown in the re-power dialog.
    engine::Ref<engine::Text> timerpop;
    /// Seconds left to the next refill.
    int timerNum = 0;
    bool timerInvok = false;

private:
    engine::Routine Countdown();
    void StopCountdown();
    void ShowTimer(bool show);

    engine::RoutineHandle countdown_;
    static inline engine::Ref<PowerSystem> _instance;
};

} // namespace game
