#pragma once

#include "game/core/PopUIEnum.h"

#include "engine/core/Object.h"

namespace game {

class PopUIBase;

/// One entry of the dialog registry as configured in the scene.
struct PopUIListC {
    PopUIEnum UIEnum = PopUIEnum::setting;
    engine::Ref<PopUIBase> UIBase;
};

} // namespace game
