/*
 * Reads the gift-card table on the first Instance() call and keeps it until Reset() drops it; the
 * next call then reads it again.
 */
#include "game/ui/dialogs/RedeemUIData.h"

#include "game/data/DataError.h"
#include "game/data/JsonStructureLoader.h"

#include "engine/core/StaticResets.h"

#include <memory>
#include <optional>

namespace game {

namespace {
std::unique_ptr<RedeemUIData>& held() {
    static std::unique_ptr<RedeemUIData> instance;
    return instance;
}
} // namespace

RedeemUIData::RedeemUIData() {
    std::optional<std::vector<GiftCardInfoC>> rows = JsonStructureLoader::Load<GiftCardInfoC>();
    if (!rows) {
        throw DataError(JsonStructureLoader::ResourceName(GiftCardInfoC::kTableName), -1, "",
                        "the cash wallet needs its gift cards");
    }
    DataList = std::move(*rows);
}

RedeemUIData& RedeemUIData::Instance() {
    if (!held()) {
        // If the constructor throws, the pointer stays empty and no reset is registered, so a
        // later call tries the load again.
        held() = std::make_unique<RedeemUIData>();
        engine::StaticResets::Add("RedeemUIData", [] { Reset(); });
    }
    return *held();
}

// Frees the rows, so references obtained from Instance() end here.
void RedeemUIData::Reset() { held().reset(); }

} // namespace game
