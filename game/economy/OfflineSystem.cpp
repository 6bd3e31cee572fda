/*
 * Turns the minutes since the last collection into waiting coins and keeps adding to them while
 * the game runs. Start and each return from the background count the amount afresh from the stored
 * minute; the Accrue routine then raises offlineMoney step by step until the ceiling. Accrue also
 * sets showSlider, which tells Update whether to move the slider.
 */
#include "game/economy/OfflineSystem.h"

#include "game/core/DialogOpener.h"
#include "game/data/SkillData.h"
#include "game/foundation/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kTimesKey = "Offline_Times";
constexpr int kMinutesPerDay = 1440;
// Fills the slider in 10 seconds, the length of one accrual step (kStepSeconds), so the two must
// change together.
constexpr float kFillPerSecond = 0.1f;
constexpr int kStepsPerMinute = 6;
} // namespace

void OfflineSystem::Awake() { _instance = this; }

int OfflineSystem::NowMinutes() { return static_cast<int>(engine::Clock::LocalNow().MinutesSinceEpoch()); }

int OfflineSystem::GetTimeS() {
    int stored = engine::Store::GetInt(kTimesKey, -1);
    // -1 stands for "nothing stored": the first read starts the count at the current minute, so a
    // new player begins with 0 coins.
    if (stored == -1) {
        stored = NowMinutes();
        SetTimeS(stored);
    }
    return stored;
}

void OfflineSystem::SetTimeS(int value) { engine::Store::SetInt(kTimesKey, value); }

int64_t OfflineSystem::MinutesSince(int num) {
    // In 64 bits: a stored minute at either end of the int range must not overflow.
    return static_cast<int64_t>(NowMinutes()) - num;
}

int64_t OfflineSystem::OffLineMoney(int num) {
    int64_t elapsed = MinutesSince(num);
    // With the clock 30 minutes behind the stored minute, -30 becomes 1410 and is cut to 180; at
    // -1300 it becomes 140 and counts as it is.
    if (elapsed < 0) elapsed += kMinutesPerDay;
    // A stored minute more than a day ahead of the clock earns nothing, never a debt.
    elapsed = std::clamp<int64_t>(elapsed, 0, offlineLimit);
    return SkillData::Instance().GetOffline() * elapsed;
}

void OfflineSystem::Start() {
    if (engine::Button* b = btn.get()) {
        b->onClick.AddListener([] {
            if (DialogOpener* pop = DialogOpener::Current()) pop->ShowUI(PopUIEnum::offline);
        });
    }
    const int num = GetTimeS();
    offlineMoney = OffLineMoney(num);
    UpdateLabel();
    if (MinutesSince(num) < offlineLimit) {
        StartAccrual();
    } else {
        SetEnter(true);
    }
}

void OfflineSystem::OnApplicationPause(bool paused) {
    if (paused) return;
    // The accrual's first step shows the ceiling when the time away reached it.
    offlineMoney = OffLineMoney(GetTimeS());
    UpdateLabel();
    StartAccrual();
}

void OfflineSystem::StartAccrual() {
    // Only one accrual may run: a second one beside it would add every step twice.
    StopRoutine(accrual_);
    accrual_ = StartRoutine(Accrue());
}

engine::Routine OfflineSystem::Accrue() {
    for (;;) {
        // Read again on each pass, so an upgrade bought meanwhile raises both the step and the
        // ceiling. At a rate of 60 the ceiling is 10800 and a step adds 10.
        const int64_t rate = SkillData::Instance().GetOffline();
        if (offlineMoney >= rate * offlineLimit) {
            showSlider = false;
            if (engine::GameObject* parent = sliderParent.get()) parent->SetActive(false);
            SetEnter(true);
            co_return;
        }
        showSlider = true;
        if (engine::GameObject* parent = sliderParent.get()) parent->SetActive(true);
        SetEnter(false);
        co_await engine::Seconds{kStepSeconds};
        offlineMoney += rate / kStepsPerMinute;
        UpdateLabel();
    }
}

void OfflineSystem::Update() {
    if (!showSlider) return;
    engine::Image* fill = slider.get();
    if (!fill) return;
    fill->fillAmount += kFillPerSecond * engine::Time::deltaTime;
    if (fill->fillAmount >= 1) fill->fillAmount = 0;
}

void OfflineSystem::ResetOffline() {
    // Pays nothing out: a caller needs to read GetOfflineMoney first. The amount goes to 0 before
    // the accrual restarts, because a full amount would end the routine on its first check.
    SetTimeS(NowMinutes());
    offlineMoney = 0;
    if (engine::Image* fill = slider.get()) fill->fillAmount = 0;
    UpdateLabel();
    StartAccrual();
}

void OfflineSystem::Show() {
    if (MinutesSince(GetTimeS()) >= offlineLimit) SetEnter(true);
}

void OfflineSystem::UpdateLabel() {
    if (engine::Text* label = money.get()) label->SetText(ToPriceString(offlineMoney));
}

void OfflineSystem::SetEnter(bool value) {
    if (engine::Animator* ani = sliderAni.get()) ani->SetBool("Enter", value);
}

} // namespace game
