#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Names the start bonus the roulette shows: whenever its picture changes, the label under it
/// says what that picture's bonus does.
class RouletteCaption : public engine::Component {
public:
    void LateUpdate() override;

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> label;
    /// Each bonus picture with its words.
    std::vector<std::pair<const engine::Sprite*, std::string_view>> captions;

private:
    const engine::Sprite* shown_ = nullptr;
};

} // namespace game
