/*
 * Wires the map dialog's button to the base dialog's HiddenUI.
 */
#include "game/ui/screens/Map.h"

#include "engine/ui/Button.h"

namespace game {

void Map::Awake() {
    if (engine::Button* b = closs.get()) b->onClick.AddListener([this] { HiddenUI(); });
    buttonlist = {closs};
}

} // namespace game
