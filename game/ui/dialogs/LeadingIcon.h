#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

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

private:
    /// The first image on this object, found again only after a component came or went.
    engine::Image* Picture();

    engine::Image* picture_ = nullptr;
    uint64_t pictureActivity_ = 0;
    bool pictureKept_ = false;
};

} // namespace game
