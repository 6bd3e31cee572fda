#pragma once

#include <string>
#include <string_view>

namespace game {

/// One gift card of the cash wallet (a row of "giftcardinfo").
struct GiftCardInfoC {
    static constexpr std::string_view kTableName = "giftcardinfo";

    /// Name of the card's icon sprite.
    std::string name;
    /// Text shown for the card.
    std::string value;

    /// Calls `v(name, field)` for every field, in table order.
    template <class V> void VisitFields(V&& v) {
        v("name", this->name);
        v("value", value);
    }
};

} // namespace game
