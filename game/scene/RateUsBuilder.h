#pragma once

namespace engine {
class Transform;
} // namespace engine

namespace game {
class PopUIBase;

/// The rating request: five stars, a pointing hand, submit and close.
PopUIBase* BuildRateUs(engine::Transform* canvas);

} // namespace game
