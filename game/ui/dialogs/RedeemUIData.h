#pragma once

#include "game/data/GiftCardInfoC.h"

#include <vector>

namespace game {

/// The gift cards of the cash wallet (the table "giftcardinfo"), loaded on first use.
class RedeemUIData {
public:
    /// The single instance; made (and the table read) on first use. A missing table is a
    /// data error that propagates.
    static RedeemUIData& Instance();
    static void Reset();

    /// The rows in file order.
    std::vector<GiftCardInfoC> DataList;

    RedeemUIData();
};

} // namespace game
