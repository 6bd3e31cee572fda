#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/TextRenderer.h"

namespace game {

/// A depth label of the water column ("30m").
class FishMeter : public engine::Component {
public:
    static constexpr const char* kTemplateName = "FishMeter";
    /// Shows `depth` in metres followed by "m".
    void Init(int depth);
    engine::Ref<engine::TextRenderer> txtMeter;
};

} // namespace game
