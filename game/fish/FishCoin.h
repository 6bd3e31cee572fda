#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextRenderer.h"

#include <cstdint>

namespace game {

/// The short-lived value label over a caught fish.
class FishCoin : public engine::Component {
public:
    static constexpr const char* kTemplateName = "FishCoin";
    /// Shows the coins in plain decimal digits.
    void Init(int64_t coin);
    engine::Ref<engine::TextRenderer> txtCoin;
};

} // namespace game
