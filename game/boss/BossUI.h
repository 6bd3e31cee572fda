#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace engine

namespace game {

/// The screen of a boss encounter: the warning banner, then the tap fight with a blood bar
/// (taps still needed), a time bar with its countdown in seconds, and a reel wheel that spins
/// faster the faster the player taps. Lives on an always-active object; its parts are shown
/// and hidden.
class BossUI : public OptimizedComponent {
public:
    /// Shows the warning (banner, its board and the announcement) and hides the fight panel.
    void ShowWarn();
    /// Opens the fight against boss `id`: `blood` taps within `time` seconds. In the player's
    /// very first boss fight the hint shows and the countdown waits for the first tap.
    void ShowFight(int blood, float time, int id);
    /// A tap on the fight button.
    void OnClickFight();
    /// Hides the warning and the fight panel.
    void Hide();

    void Start() override;
    /// Spins the reel wheel and lets it slow down.
    void Update() override;

    /// Warning banner, its board and the label announcing the boss.
    engine::Ref<engine::GameObject> warn;
    engine::Ref<engine::GameObject> ridBoard;
    engine::Ref<engine::GameObject> isComming;
    /// The fight panel.
    engine::Ref<engine::GameObject> fight;
    /// Tap effect, restarted by every tap.
    engine::Ref<engine::GameObject> pressEffect;
    /// Its value is the number of taps still needed.
    engine::Ref<engine::Slider> bloodSlider;
    /// Its value is the time left, seconds.
    engine::Ref<engine::Slider> timeSlider;
    /// The tap target.
    engine::Ref<engine::Button> btnFight;
    /// The time left with two decimals.
    engine::Ref<engine::Text> leftTimeTxt;
    /// The reel wheel.
    engine::Ref<engine::GameObject> rotateTr;
    /// Tap hint of the very first boss fight.
    engine::Ref<engine::GameObject> guide;
    /// Wheel speed added per tap and its ceiling, degrees per frame; its decay, per second.
    float speed = 6;
    float maxSpeed = 30;
    float backSpeed = 20;
    /// Boss of the running fight.
    int bossID = 0;
    /// The countdown is running.
    bool isFight = false;
    /// Current wheel speed, degrees per frame.
    float nowSpeed = 0;

private:
    engine::Routine FightCo();
    void StartFightCo();
    void FightSuccess();
    void FightFailed();
    void ShowTime(float t);

    engine::RoutineHandle fightRoutine;
    bool clickAttached = false;
};

} // namespace game
