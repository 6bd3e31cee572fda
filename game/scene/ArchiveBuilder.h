#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the collection book over the main screen, registers it with the dialog manager as
/// `archive`, and registers the templates of its entries.
void BuildArchive(engine::Scene& scene);

} // namespace game
