#pragma once

#include "game/ui/dialogs/PopUIBase.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

/// The map selection dialog; its one button closes it.
class Map : public PopUIBase {
public:
    /// Binds the close button.
    void Awake() override;

    engine::Ref<engine::Button> closs;

protected:
    void BeforShow() override {}
    void AfterHiddenUI() override {}
};

} // namespace game
