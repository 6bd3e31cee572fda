#pragma once

#include "tools/artgen/ArtInputs.h"
#include "tools/artgen/Sprite.h"

#include <string>
#include <vector>

namespace artgen {

/// Names of the gift-card pictures, as the gift-card table names them.
const std::vector<std::string>& GiftCardNames();

/// Atlas "GiftCards": the cards of the cash wallet (coffee, books, games, travel), each a
/// rounded card in its own colours with its emblem.
AtlasContent BuildGiftCardAtlas(const ArtInputs& in);

} // namespace artgen
