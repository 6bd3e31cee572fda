#include "game/bridge/AdController.h"

namespace game {

void AdController::ShowRewardedVideo(std::function<void()>, VideoRewardPos, std::function<void()>) {}
void AdController::ShowInterstitial() {}

} // namespace game
