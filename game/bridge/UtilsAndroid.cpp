#include "game/bridge/UtilsAndroid.h"

#include "engine/platform/HostBridge.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdint>
#include <string>

namespace game {

bool UtilsAndroid::IsVibrator() { return engine::Store::GetInt("IsVibrator", 1) == 1; }

void UtilsAndroid::IsVibrator(bool value) { engine::Store::SetInt("IsVibrator", value ? 1 : 0); }

void UtilsAndroid::Vibrator(float delay, float duration, IosType /*kind*/) {
    if (!IsVibrator()) return;
    engine::HostBridge* host = engine::HostBridge::Current();
    if (!host) return;
    const auto delayMs = static_cast<int64_t>(delay * 1000);
    const auto durationMs = static_cast<int64_t>(duration * 1000);
    // The pattern goes out as the host's array text: [delay, duration] in milliseconds.
    const std::string pattern = "[" + std::to_string(delayMs) + "," + std::to_string(durationMs) + "]";
    host->Call("startVibrator", {pattern, -1});
}

} // namespace game
