#pragma once

#include "game/data/GuideData.h"
#include "game/data/PlayerData.h"

namespace gametest {

/// Marks every tutorial hint (and the first boss's) as seen, as for a player past them, so a
/// round plays without waiting for a hint's tap.
inline void SeeEveryTutorial() {
    using game::GuideData;
    using Seen = void (*)(bool);
    const Seen guides[] = {&GuideData::IsGuidedStartGame,      &GuideData::IsGuidedCatchFish,
                           &GuideData::IsGuidedUpgradeLength,  &GuideData::IsGuidedUpgradeStrength,
                           &GuideData::IsGuidedUpgradeEarning, &GuideData::IsGuidedClearFish,
                           &GuideData::IsGuidedUnlockFish,     &GuideData::IsGuidedCatchBottle,
                           &GuideData::IsGuidedOpenBottle,     &GuideData::IsGuidedRateUs};
    for (Seen seen : guides) seen(true);
    game::PlayerData::IsFirstShowBoss(false);
}

} // namespace gametest
