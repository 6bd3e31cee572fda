#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

/// Keeps a picture (a coin before an amount, a bolt before energy) just left of the first
/// line of a label's text, however long the text is. On the picture's object, a child of the
/// label; hidden while the label is empty.
class LeadingIcon : public OptimizedComponent {
public:
    engine::Ref<engine::Text> label;
    /// Canvas units between the picture and the text.
    float gap = 12;

    void LateUpdate() override;
};

} // namespace game
