// The table loader on any text: the JSON parser with its row and member tracking, and the
// reading of every record type with its field ranges. Whatever the text, the loader gives rows
// or a DataError; nothing else may escape.
#include "game/data/BoatInfo.h"
#include "game/data/BossInfo.h"
#include "game/data/BoxDataC.h"
#include "game/data/CrazyInfo.h"
#include "game/data/DataError.h"
#include "game/data/DeepTableC.h"
#include "game/data/DistributionInfo.h"
#include "game/data/FishInfo.h"
#include "game/data/GameConfig.h"
#include "game/data/GiftCardInfoC.h"
#include "game/data/JsonStructureLoader.h"
#include "game/data/RareDistributionInfo.h"
#include "game/data/SoundInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

template <class T> void ReadAs(const nlohmann::json& top) {
    try {
        game::JsonStructureLoader::ReadStructure<T>(top, "Jsons/fuzz");
    } catch (const game::DataError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json top;
    try {
        top = game::JsonStructureLoader::Parse(text, "Jsons/fuzz");
    } catch (const game::DataError&) {
        return 0;
    }
    ReadAs<game::GameConfig>(top);
    ReadAs<game::FishInfo>(top);
    ReadAs<game::DistributionInfo>(top);
    ReadAs<game::RareDistributionInfo>(top);
    ReadAs<game::CrazyInfo>(top);
    ReadAs<game::BossInfo>(top);
    ReadAs<game::BoatInfo>(top);
    ReadAs<game::SoundInfo>(top);
    ReadAs<game::DeepTableC>(top);
    ReadAs<game::FishTableC>(top);
    ReadAs<game::OfflineTabelC>(top);
    ReadAs<game::MapDeepMaxC>(top);
    ReadAs<game::BoxDataC>(top);
    ReadAs<game::GiftCardInfoC>(top);
    return 0;
}
