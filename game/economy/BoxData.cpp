/*
 * Creates the shared box flags on first use and registers a reset that drops them, so the next
 * access starts from defaults.
 */
#include "game/economy/BoxData.h"

#include "engine/core/StaticResets.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<BoxData>& held() {
    static std::unique_ptr<BoxData> instance;
    return instance;
}
} // namespace

BoxData& BoxData::Instance() {
    if (!held()) {
        held() = std::make_unique<BoxData>();
        engine::StaticResets::Add("BoxData", [] { Reset(); });
    }
    return *held();
}

void BoxData::Reset() { held().reset(); }

} // namespace game
