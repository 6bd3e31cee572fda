#pragma once

namespace game {

/// Device services of the native host reached through the bridge (vibration).
class UtilsAndroid {
public:
    /// Vibration kinds (system sounds of the other platform); not passed to the host.
    enum class IosType : int { Null = 0, SMSReceived_Vibrate = 1011, Vibrate = 4095 };

    /// Vibration is on (stored under "IsVibrator", default on).
    static bool IsVibrator();
    static void IsVibrator(bool value);
    /// Vibrates after `delay` seconds for `duration` seconds, when vibration is on.
    static void Vibrator(float delay, float duration, IosType kind);
};

} // namespace game
