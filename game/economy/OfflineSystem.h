#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/ApplicationPause.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

/// Offline earnings: coins accrue at the offline upgrade's rate per minute from the last
/// collection ("Offline_Times", minutes since 1970 in local time) up to 180 minutes' worth,
/// while the game is closed and while it runs. Shows the amount waiting, a slider that fills
/// once per 10-second step while coins still accrue, and the button to the offline dialog.
class OfflineSystem : public OptimizedComponent, public engine::IApplicationPause {
public:
    /// Minutes of earnings the amount waiting can hold.
    static constexpr int offlineLimit = 180;
    /// Seconds between two steps of the running accrual.
    static constexpr float kStepSeconds = 10;

    /// The live system, or nullptr.
    static OfflineSystem* Instance() { return _instance.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Back from the background: the earnings count again from the clock.
    void OnApplicationPause(bool paused) override;

    /// The amount waiting.
    int64_t GetOfflineMoney() const { return offlineMoney; }
    /// Restarts the accrual after a collection: from now, at 0, slider empty.
    void ResetOffline();
    /// Brings the ceiling state up to date (the main screen calls it when shown).
    void Show();
    /// "Offline_Times"; stored as now on first read.
    int GetTimeS();
    void SetTimeS(int value);
    /// Coins accrued since minute `num`; a clock set back counts a day more, then the ceiling applies.
    int64_t OffLineMoney(int num);
    /// Local time now in whole minutes since 1970-01-01 00:00.
    static int NowMinutes();
    /// Minutes from `num` to now, negative when `num` lies ahead of the clock.
    static int64_t MinutesSince(int num);

    engine::Ref<engine::Text> money;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Animator> sliderAni;
    engine::Ref<engine::GameObject> sliderParent;
    int64_t offlineMoney = 0;
    bool showSlider = false;

private:
    engine::Routine Accrue();
    void StartAccrual();
    void UpdateLabel();
    void SetEnter(bool value);

    engine::RoutineHandle accrual_;
    static inline engine::Ref<OfflineSystem> _instance;
};

} // namespace game
