#pragma once

namespace game {

/// The two switches of the settings dialog, stored under "SettingData_music" and
/// "SettingData_sound": on when absent or not 0. Getter `X()`, setter `X(value)`.
class SettingData {
public:
    /// The music switch.
    static bool Music();
    static void Music(bool value);
    /// The sound switch.
    static bool Sound();
    static void Sound(bool value);

    /// Nothing is held in memory; present so every progress holder can be reset alike.
    static void Reset() {}
};

} // namespace game
