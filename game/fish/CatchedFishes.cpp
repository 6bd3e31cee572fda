#include "game/fish/CatchedFishes.h"

namespace game {

void CatchedFishes::Clear() {}

} // namespace game
