#pragma once

#include "game/ui/dialogs/RewardDialog.h"

#include <cstdint>

namespace game {

/// Exchanges one unit of cash for coins worth about the price of the next line level.
class Cash2Coin : public RewardDialog {
public:
    /// The coins offered.
    int64_t coin = 0;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}
    void OnClick() override;
};

} // namespace game
