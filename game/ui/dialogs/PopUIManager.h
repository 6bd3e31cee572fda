#pragma once

#include "game/foundation/OptimizedComponent.h"
#include "game/ui/dialogs/PopUIEnum.h"

#include "engine/core/Object.h"

namespace game {

/// Opens and closes the game's dialogs by identifier.
class PopUIManager : public OptimizedComponent {
public:
    static PopUIManager* Instance() { return instance_.get(); }
    void Awake() override;

    void ShowUI(PopUIEnum id);
    void HiddenUI(PopUIEnum id);

private:
    static inline engine::Ref<PopUIManager> instance_;
};

} // namespace game
