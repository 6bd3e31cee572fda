/*
 * Maps each tutorial flag to one entry in the persistent store, with no copy kept in memory. Every
 * getter goes through Read and every setter through Write, so the rule for old stores sits in a
 * single place. Each getter and its setter spell the same key literal.
 */
#include "game/data/GuideData.h"

#include "game/data/PlayerData.h"
#include "game/data/StoreCodec.h"

namespace game {

// The old-version test comes first and short-circuits: when it holds, the stored flag is not
// consulted at all. Writing false therefore cannot make a tutorial show again on such a store.
bool GuideData::Read(const char* key) {
    return PlayerData::IsOldVersion() || StoreCodec::ReadFlagNotZero(key, false);
}

// Stores the value whatever the version is; only Read treats old stores differently.
void GuideData::Write(const char* key, bool value) { StoreCodec::WriteFlag(key, value); }

// The literal is the key under which existing players' progress is saved. Changing it in this pair
// or any below would lose the saved flag, and changing it in only one of the two would make the
// getter miss what the setter wrote.
bool GuideData::IsGuidedStartGame() { return Read("IsGuidedStartGame"); }
void GuideData::IsGuidedStartGame(bool value) { Write("IsGuidedStartGame", value); }
bool GuideData::IsGuidedCatchFish() { return Read("IsGuidedCatchFish"); }
void GuideData::IsGuidedCatchFish(bool value) { Write("IsGuidedCatchFish", value); }
bool GuideData::IsGuidedClearFish() { return Read("IsGuidedClearFish"); }
void GuideData::IsGuidedClearFish(bool value) { Write("IsGuidedClearFish", value); }
bool GuideData::IsGuidedUnlockFish() { return Read("IsGuidedUnlockFish"); }
void GuideData::IsGuidedUnlockFish(bool value) { Write("IsGuidedUnlockFish", value); }
bool GuideData::IsGuidedUpgradeLength() { return Read("IsGuidedUpgradeLength"); }
void GuideData::IsGuidedUpgradeLength(bool value) { Write("IsGuidedUpgradeLength", value); }
bool GuideData::IsGuidedUpgradeStrength() { return Read("IsGuidedUpgradeStrength"); }
void GuideData::IsGuidedUpgradeStrength(bool value) { Write("IsGuidedUpgradeStrength", value); }
bool GuideData::IsGuidedUpgradeEarning() { return Read("IsGuidedUpgradeEarning"); }
void GuideData::IsGuidedUpgradeEarning(bool value) { Write("IsGuidedUpgradeEarning", value); }
bool GuideData::IsGuidedCatchBottle() { return Read("IsGuidedCatchBottle"); }
void GuideData::IsGuidedCatchBottle(bool value) { Write("IsGuidedCatchBottle", value); }
bool GuideData::IsGuidedOpenBottle() { return Read("IsGuidedOpenBottle"); }
void GuideData::IsGuidedOpenBottle(bool value) { Write("IsGuidedOpenBottle", value); }
bool GuideData::IsGuidedCollectCash() { return Read("IsGuidedCollectCash"); }
void GuideData::IsGuidedCollectCash(bool value) { Write("IsGuidedCollectCash", value); }
bool GuideData::IsGuidedClickCash() { return Read("IsGuidedClickCash"); }
void GuideData::IsGuidedClickCash(bool value) { Write("IsGuidedClickCash", value); }
bool GuideData::IsGuidedClickPaypal() { return Read("IsGuidedClickPaypal"); }
void GuideData::IsGuidedClickPaypal(bool value) { Write("IsGuidedClickPaypal", value); }
bool GuideData::IsGuidedRateUs() { return Read("IsGuidedRateUs"); }
void GuideData::IsGuidedRateUs(bool value) { Write("IsGuidedRateUs", value); }

} // namespace game
