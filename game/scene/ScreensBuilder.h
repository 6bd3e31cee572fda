#pragma once

namespace engine {
class Scene;
}

namespace game {

/// The main screen's menu buttons and their manager, the settings dialog with the about
/// panel, the map dialog with the sea backgrounds of the maps, and the screen fitting of
/// every canvas. Runs after the main screen, the round display and the dialogs are built.
void BuildScreens(engine::Scene& scene);

} // namespace game
