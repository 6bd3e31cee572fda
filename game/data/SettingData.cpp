/*
 * Passes each switch straight to StoreCodec on every call and keeps no copy, so a change shows at
 * the next read; a key that was never written reads as on.
 */
#include "game/data/SettingData.h"

#include "game/data/StoreCodec.h"

#include <string>

namespace game {

namespace {
const std::string kMusicKey = std::string("SettingData") + "_" + "music";
const std::string kSoundKey = std::string("SettingData") + "_" + "sound";
} // namespace

bool SettingData::Music() { return StoreCodec::ReadFlagNotZero(kMusicKey, true); }
void SettingData::Music(bool value) { StoreCodec::WriteFlag(kMusicKey, value); }
bool SettingData::Sound() { return StoreCodec::ReadFlagNotZero(kSoundKey, true); }
void SettingData::Sound(bool value) { StoreCodec::WriteFlag(kSoundKey, value); }

} // namespace game
