/*
 * Keeps the vibration setting in the key-value store and passes vibration requests on to the host
 * bridge only while it is on.
 */
#include "game/bridge/UtilsAndroid.h"

#include "game/bridge/CrossAndroid.h"

#include "engine/storage/KeyValueStore.h"

#include <cstdint>

namespace game {

bool UtilsAndroid::IsVibrator() { return engine::Store::GetInt("IsVibrator", 1) == 1; }

void UtilsAndroid::IsVibrator(bool value) { engine::Store::SetInt("IsVibrator", value ? 1 : 0); }

void UtilsAndroid::Vibrator(float delay, float duration, IosType /*kind*/) {
    if (!IsVibrator()) return;
    // Seconds become whole milliseconds: 0.25 gives 250, and any fraction is cut off.
    CrossAndroid::StartVibrator(static_cast<int64_t>(delay * 1000), static_cast<int64_t>(duration * 1000));
}

} // namespace game
