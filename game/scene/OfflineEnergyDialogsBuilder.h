#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace game {
class PopUIBase;

/// The coins earned while the player was away.
PopUIBase* BuildOffline(engine::Transform* canvas);
/// Out of energy: a refill for a video, and the countdown to the refill that comes by itself
/// (handed to the scene's energy system).
PopUIBase* BuildRePower(engine::Transform* canvas);

} // namespace game
