#pragma once

#include <cstdint>

namespace game {

/// The kinds of reward-box item; cash is never queued.
enum class BoxEnum : int32_t { crash = 0, goldHook = 1, coin = 2 };

} // namespace game
