#include "game/bridge/UtilsAndroid.h"

#include "engine/platform/HostBridge.h"
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

bool UtilsAndroid::IsVibrator() { return engine::Store::GetInt("IsVibrator", 1) == 1; }

void UtilsAndroid::IsVibrator(bool value) { engine::Store::SetInt("IsVibrator", value ? 1 : 0); }

void UtilsAndroid::Vibrator(float delay, float duration, IosType /*kind*/) {
    if (!IsVibrator()) return;
    engine::HostBridge* host = engine::HostBridge::Current();
    if (!host) return;
    const auto delayMs = static_cast<int64_t>(delay * 1000);
    const auto durationMs = static_cast<int64_t>(duration * 1000);
    // The pattern goes out as the host's array text: [delay,duration] in milliseconds.
    std::string pattern = "[";
    char digits[24];
    pattern.append(digits, std::to_chars(digits, digits + sizeof(digits), delayMs).ptr);
    pattern += ',';
    pattern.append(digits, std::to_chars(digits, digits + sizeof(digits), durationMs).ptr);
    pattern += ']';
    // Kept between calls: a vibration at every catch should not allocate.
    static std::vector<engine::HostArg> args(2);
    args[0] = pattern;
    args[1] = -1;
    host->Call("startVibrator", args);
}

} // namespace game
