/*
 * Grants the energy refills that fell due and counts down to the next one. The energy itself lives
 * in PowerData; this code asks it for elapsed time and fullness, and updates the labels after each
 * change. timerInvok marks a running countdown and makes StartTimer return early, so it has to be
 * cleared together with the routine.
 */
#include "game/economy/PowerSystem.h"

#include "game/data/PowerData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace game {

namespace {
constexpr float kTick = 1;

void SetCountdown(const engine::Ref<engine::Text>& label, const char* text) {
    if (engine::Text* live = label.get()) live->SetText(text);
}
} // namespace

void PowerSystem::Awake() {
    _instance = this;
    Register(this, this);
}

void PowerSystem::PowerSpent() {
    StartTimer();
    UpdateText();
}

void PowerSystem::Start() {
    ShowTimer(false);
    UpdateText();
    StartTimer();
}

void PowerSystem::OnApplicationPause(bool paused) {
    if (paused) return;
    // Clears timerInvok; otherwise StartTimer would return at once and the time away would earn no
    // refill.
    StopCountdown();
    StartTimer();
    // StartTimer leaves the label alone when energy is already full on entry, so it is hidden
    // here.
    if (PowerData::GetPowerMax()) ShowTimer(false);
    UpdateText();
}

void PowerSystem::StartTimer() {
    if (PowerData::GetPowerMax() || timerInvok) return;
    int elapsed = PowerData::GetTime();
    const int period = PowerData::GetPowerTime();
    // Every refill that is due, the last one included: the elapsed time is capped at three
    // periods, so a break of three periods or more refills an empty store completely.
    while (elapsed >= period) {
        // With a period of 10 and 25 elapsed, this runs twice and leaves 5.
        ReAddPower();
        elapsed -= period;
    }
    if (PowerData::GetPowerMax()) return;
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
    timerInvok = true;
    UpdateText();
}

engine::Routine PowerSystem::Countdown() {
    ShowTimer(true);
    int elapsed = PowerData::GetTime();
    while (elapsed > PowerData::GetPowerTime()) elapsed -= PowerData::GetPowerTime();
    // Minutes to seconds: a period of 10 with 4 elapsed starts at 360. An elapsed time equal to
    // the period gives 0, so the first pass refills.
    timerNum = (PowerData::GetPowerTime() - elapsed) * 60;
    for (;;) {
        if (timerNum <= 0) ReAddPower();
        timerNum -= 1;
        char text[24];
        std::snprintf(text, sizeof text, "%d:%02d", timerNum / 60, timerNum % 60);
        SetCountdown(timer, text);
        SetCountdown(timerpop, text);
        co_await engine::Seconds{kTick};
    }
}

void PowerSystem::StopCountdown() {
    StopRoutine(countdown_);
    countdown_ = {};
    timerInvok = false;
}

void PowerSystem::ReAddPower() {
    PowerData::RestorePower();
    // Starts a full period again; ReAddPowerWithOutTime leaves timerNum alone, so the pending
    // timed refill keeps its place.
    timerNum = PowerData::GetPowerTime() * 60;
    if (PowerData::GetPowerMax()) {
        ShowTimer(false);
        StopCountdown();
    }
    UpdateText();
}

void PowerSystem::ReAddPowerWithOutTime() {
    PowerData::RestorePowerWithOutTime();
    if (PowerData::GetPowerMax()) {
        ShowTimer(false);
        StopCountdown();
    }
    UpdateText();
}

void PowerSystem::UpdateText() {
    if (engine::Text* label = count.get())
        label->SetText(std::to_string(PowerData::GetPowerInt()) + " / " +
                       std::to_string(PowerData::constNum));
}

void PowerSystem::ShowTimer(bool show) {
    if (engine::Text* label = timer.get()) label->gameObject()->SetActive(show);
}

} // namespace game
