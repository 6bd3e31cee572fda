#pragma once

#include "game/ui/dialogs/PopUIListC.h"

#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {
class PopUIBase;

/// The cash prize of a catch, paid for a video.
PopUIBase* BuildRewardCash(engine::Transform* canvas);
/// The message in a bottle and its cash.
PopUIBase* BuildBottle(engine::Transform* canvas);
/// The exchange of a dollar of cash for coins.
PopUIBase* BuildCash2Coin(engine::Transform* canvas);
/// The cash wallet with its gift cards and the page of one card; adds both to `list`.
void BuildWallet(engine::Transform* canvas, std::vector<PopUIListC>& list);

} // namespace game
