#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

namespace game {

/// The cash wallet: the gift cards the cash balance can be redeemed for; each card opens its
/// page in place.
class RedeemUI : public PopUIBase {
public:
    /// The card last chosen.
    static inline int spIndex = 0;

    /// Binds the close button; the scene calls it once.
    void Bind();
    /// A card button: closes the wallet in place and opens the card's page.
    void ShowRedeem2(int index);

    engine::Ref<engine::Button> btnClose;

protected:
    void BeforShow() override;
    void AfterHiddenUI() override {}
};

} // namespace game
