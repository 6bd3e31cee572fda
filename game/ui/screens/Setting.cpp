/*
 * Flips two stored switches and passes each change on. A click writes the new value to SettingData
 * and then calls the matching Apply method, which notifies the sound controller or the vibration
 * bridge only if the value differs from the last applied one, but redraws the marker pair either
 * way. Awake takes the last applied values from the store without notifying either.
 */
#include "game/ui/screens/Setting.h"

#include "game/audio/SoundController.h"
#include "game/bridge/UtilsAndroid.h"
#include "game/data/SettingData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

void ShowPair(const engine::Ref<engine::GameObject>& on, const engine::Ref<engine::GameObject>& off,
              bool state) {
    if (engine::GameObject* go = on.get()) go->SetActive(state);
    if (engine::GameObject* go = off.get()) go->SetActive(!state);
}

} // namespace

void Setting::Awake() {
    if (engine::Button* b = closs.get()) b->onClick.AddListener([this] { HiddenUI(); });
    if (engine::Button* b = music.get()) b->onClick.AddListener([this] { OnClickMusic(); });
    if (engine::Button* b = sound.get()) b->onClick.AddListener([this] { OnClickSound(); });
    buttonlist = {music, sound};
    isMusic = SettingData::Music();
    isSound = SettingData::Sound();
    ShowPair(musicOn, musicoOff, isMusic);
    ShowPair(soundOn, soundOff, isSound);
}

void Setting::OnClickMusic() {
    // Flips the stored value, not isMusic, which only remembers what was last applied.
    const bool on = !SettingData::Music();
    SettingData::Music(on);
    ApplyMusic(on);
}

void Setting::OnClickSound() {
    const bool on = !SettingData::Sound();
    SettingData::Sound(on);
    ApplySound(on);
}

void Setting::ApplyMusic(bool on) {
    if (on != isMusic) {
        if (SoundController* controller = SoundController::Instance()) controller->IsSoundOn(on);
        // Moves even when there is no SoundController, so that change is not sent later.
        isMusic = on;
    }
    ShowPair(musicOn, musicoOff, on);
}

void Setting::ApplySound(bool on) {
    if (on != isSound) {
        UtilsAndroid::IsVibrator(on);
        isSound = on;
    }
    ShowPair(soundOn, soundOff, on);
}

} // namespace game
