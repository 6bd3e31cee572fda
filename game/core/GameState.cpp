/*
 * Gives a round state its printable name, using the state's number as a table index.
 */
#include "game/core/GameState.h"

namespace game {

const char* ToString(GameState state) {
    // The order must match the enum's numbering.
    static const char* const kNames[] = {"Idle",     "StartHook", "GoFishing", "Bottom",   "Fishing", "Creazy",
                                         "BossShow", "BossFight", "BossHide",  "Rise",     "Sum",     "ResetState"};
    auto i = static_cast<int32_t>(state);
    // Numbers outside 0 to 11 give "?".
    return i >= 0 && i < 12 ? kNames[i] : "?";
}

} // namespace game
