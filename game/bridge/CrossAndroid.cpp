#include "game/bridge/CrossAndroid.h"

namespace game {

void CrossAndroid::OnHostMessage(const std::string&, const std::string&) {}

} // namespace game
