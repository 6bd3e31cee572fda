#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace game {

/// The sea maps of the main screen.
class MapManager : public OptimizedComponent {
public:
    static MapManager* Instance() { return instance_.get(); }
    void Awake() override;

    /// Unlocks map `index` and shows the map dialog.
    void UnLockMapChick(int index);

private:
    static inline engine::Ref<MapManager> instance_;
};

} // namespace game
