#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

/// Marks a picture of the water column as the sea art named `art`, so that the sea's dresser
/// can show that drawing of whichever sea is being played.
class SeaPicture : public engine::Component {
public:
    explicit SeaPicture(std::string name) : art(std::move(name)) {}
    std::string art;
};

} // namespace game
