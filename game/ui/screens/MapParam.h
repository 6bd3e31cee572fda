#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class MapManager;

/// One map's button in the map dialog with its markers: current, unlocked, locked hint.
class MapParam : public OptimizedComponent {
public:
    /// Picks this map when its button is tapped.
    void Awake() override;

    /// Shows or hides the "current map" marker.
    void ChangeTarget(bool current);
    /// Makes the map choosable: its button and unlocked marker show, the locked hint hides.
    void UnLock();
    /// The button's action: this map becomes current and the dialog closes.
    void OnClick();

    /// Map number, from 0.
    int id = 0;
    engine::Ref<MapManager> mapManager;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> now;
    engine::Ref<engine::GameObject> unlock;
    engine::Ref<engine::GameObject> tip;
};

} // namespace game
