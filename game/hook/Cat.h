#pragma once

#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonAnimation;
struct TrackEntry;
} // namespace engine

namespace game {

/// The cat riding on the boat: idles, and eats at the end of an idle loop once more than
/// eatIntervar seconds have passed since its last meal.
class Cat : public OptimizedComponent {
public:
    /// The cat's skeleton (scene value).
    engine::Ref<engine::SkeletonAnimation> catAni;
    /// Seconds between meals (scene value).
    float eatIntervar = 10;
    /// Seconds since the last meal.
    float lastEatIntervar = 0;

    void Start() override;
    /// Counts the time and keeps the cat on the boat's root.
    void Update() override;

private:
    engine::Routine StartUp();
    void OnComplete(const engine::TrackEntry& entry);
};

} // namespace game
