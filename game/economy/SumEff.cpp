#include "game/economy/SumEff.h"

namespace game {

void SumEff::Awake() { instance_ = this; }
void SumEff::StartEnd() {}

} // namespace game
