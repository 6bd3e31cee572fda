#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

/// The settings dialog: music on or off, and sound, whose switch also turns vibration on
/// and off. Both are stored as settings and applied at once.
class Setting : public PopUIBase {
public:
    /// Binds the buttons, reads the stored switches and shows their markers.
    void Awake() override;

    /// Flips the stored music switch and applies it.
    void OnClickMusic();
    /// Flips the stored sound switch and applies it to vibration.
    void OnClickSound();

    engine::Ref<engine::Button> closs;
    engine::Ref<engine::Button> music;
    engine::Ref<engine::Button> sound;
    engine::Ref<engine::GameObject> musicOn;
    engine::Ref<engine::GameObject> musicoOff;
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;
    /// The last applied switches.
    bool isMusic = true;
    bool isSound = true;

protected:
    void BeforShow() override {}
    void AfterHiddenUI() override {}

private:
    void ApplyMusic(bool on);
    void ApplySound(bool on);
};

} // namespace game
