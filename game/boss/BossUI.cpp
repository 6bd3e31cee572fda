/*
 * Runs the tap fight on screen and reports its outcome to the boss manager. ShowFight fills both
 * bars, and the sliders themselves then hold the state: each tap takes one from the blood bar,
 * while the FightCo routine drains the time bar. Whichever runs out first leads to FightSuccess or
 * FightFailed, which call FightEnd and hide the panels. Update only animates the wheel.
 */
#include "game/boss/BossUI.h"

#include "game/audio/SoundController.h"
#include "game/boss/BossManager.h"
#include "game/data/PlayerData.h"
#include "game/hook/HookCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void Fill(engine::Slider* slider, float value) {
    if (!slider) return;
    // The maximum goes first, so the value is set against the new range and the bar starts full.
    slider->maxValue = value;
    slider->SetValue(value);
}

} // namespace

void BossUI::Start() {
    // The flag keeps a repeated Start from adding a second listener, which would make one tap
    // count twice.
    if (engine::Button* button = btnFight.get(); button && !clickAttached) {
        button->onClick.AddListener([this] { OnClickFight(); });
        clickAttached = true;
    }
    Hide();
}

void BossUI::ShowWarn() {
    SetActive(warn, true);
    SetActive(ridBoard, true);
    SetActive(isComming, true);
    SetActive(fight, false);
}

void BossUI::ShowFight(int blood, float time, int id) {
    SetActive(isComming, false);
    SetActive(fight, true);
    Fill(bloodSlider.get(), static_cast<float>(blood));
    Fill(timeSlider.get(), time);
    bossID = id;
    ShowTime(time);
    if (!PlayerData::IsFirstShowBoss()) {
        StartFightCo();
    } else {
        // Cleared as soon as the hint is shown. The countdown is not started here; isFight is
        // still false, so the first tap starts it.
        PlayerData::IsFirstShowBoss(false);
        SetActive(guide, true);
    }
}

void BossUI::OnClickFight() {
    if (!isFight) {
        StartFightCo();
        SetActive(guide, false);
    }
    // From rest, five quick taps of 6 reach the ceiling of 30; at a decay of 20 per second the
    // wheel then needs 1.5 seconds to stop.
    nowSpeed = std::min(maxSpeed, nowSpeed + speed);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(SoundType::Bosshit);
    if (engine::GameObject* effect = pressEffect.get()) {
        // Switching off first makes an effect that is still playing start over, since activating
        // an active object changes nothing.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    if (BossManager* manager = BossManager::Instance()) manager->HurtBoss();
    if (HookCamera* camera = HookCamera::Instance()) camera->Shake();
    engine::Slider* blood = bloodSlider.get();
    if (!blood) return;
    blood->SetValue(blood->value() - 1);
    // A blood value of 10 is won by the tenth tap, the one that brings the bar to 0.
    if (blood->value() <= 0) FightSuccess();
}

void BossUI::Update() {
    if (nowSpeed == 0) return;
    nowSpeed = std::max(0.0f, nowSpeed - backSpeed * engine::Time::deltaTime);
    // The wheel turns about the axis pointing out of the screen: clockwise as seen.
    if (engine::GameObject* wheel = rotateTr.get()) wheel->transform().RotateZ(-nowSpeed);
}

void BossUI::Hide() {
    SetActive(warn, false);
    SetActive(fight, false);
}

void BossUI::StartFightCo() {
    StopRoutine(fightRoutine);
    fightRoutine = StartRoutine(FightCo());
}

engine::Routine BossUI::FightCo() {
    isFight = true;
    // Takes the time ShowFight put into the bar; without a bar it is 0 and the fight fails at the
    // end of the first frame.
    float t = timeSlider ? timeSlider->value() : 0;
    ShowTime(t);
    while (true) {
        t -= engine::Time::deltaTime;
        if (engine::Slider* bar = timeSlider.get()) bar->SetValue(t);
        ShowTime(t);
        // Checked after all of the frame's updates, so a winning tap in this frame counts.
        co_await engine::EndOfFrame{};
        if (!(t > 0)) {
            FightFailed();
            co_return;
        }
    }
}

void BossUI::FightSuccess() {
    isFight = false;
    // Stops the countdown before the result is reported, so it cannot also report a failure.
    StopRoutine(fightRoutine);
    if (BossManager* manager = BossManager::Instance()) manager->FightEnd(true);
    PlayerData::UnlockFish(bossID);
    Hide();
}

// Called from within FightCo, which returns right afterwards, so the routine needs no stopping
// here.
void BossUI::FightFailed() {
    isFight = false;
    if (BossManager* manager = BossManager::Instance()) manager->FightEnd(false);
    Hide();
}

void BossUI::ShowTime(float t) {
    engine::Text* label = leftTimeTxt.get();
    if (!label) return;
    // The label shows the time left, which never reads below zero.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::max(0.0f, t));
    label->SetText(text);
}

} // namespace game
