#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace game {

/// The end-of-round tally (a row per fish, the total, the hint that a tap hurries it) on a
/// canvas of its own, with the chain of steps that follows it; registers the row's and the
/// burst's templates.
void BuildTally(engine::Scene& scene);

} // namespace game
