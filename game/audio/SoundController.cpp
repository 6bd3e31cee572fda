#include "game/audio/SoundController.h"

namespace game {

void SoundController::PlaySound(SoundType, bool, float) {}

} // namespace game
