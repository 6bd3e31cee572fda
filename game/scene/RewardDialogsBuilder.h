#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {
class PopUIBase;

/// The coin payout of a haul ("Great catch!"); it hides the reward box `rewardBox` while up.
PopUIBase* BuildRewardCoin(engine::Transform* canvas, engine::GameObject* rewardBox);
/// The card of a species caught for the first time.
PopUIBase* BuildNewFish(engine::Transform* canvas);
/// The treasure box's coins for a video.
PopUIBase* BuildBoxCoin(engine::Transform* canvas);
/// The golden hook for a video.
PopUIBase* BuildGoldHook(engine::Transform* canvas);
/// The reward box's button on the main screen, on a canvas of its own; returns the canvas.
engine::GameObject* BuildRewardBox(engine::Scene& scene);

} // namespace game
