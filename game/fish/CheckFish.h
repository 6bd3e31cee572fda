#pragma once

#include "game/fish/RowSetting.h"
#include "game/fish/TriggerAnimator.h"
#include "game/foundation/OptimizedComponent.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <cstdint>

namespace game {

/// A decorative background fish that animates only while it is on screen (or within half a
/// screen above or below). Its check is hosted by its parent row so it keeps running while
/// the fish itself is switched off.
class CheckFish : public OptimizedComponent {
public:
    /// Starts checking from a random point of its 10-second loop.
    void Init();
    /// Whether the fish lies in the camera's view, widened by scenceOffset above and below.
    /// The answer is kept while the camera, its view, the fish's place and the widening stay
    /// as they were, so a still camera costs each row a comparison, not a projection.
    bool IsInView() const { return IsInView(engine::Camera::main()); }
    /// The same with `mainCamera` taken as the main camera (a pass over every row looks it
    /// up once).
    bool IsInView(const engine::Camera* mainCamera) const;
    /// One step of the check; false once it has stopped (allowCheck cleared).
    bool CheckStep() { return CheckStep(engine::Camera::main()); }
    bool CheckStep(const engine::Camera* mainCamera);

    void OnDestroy() override { wake.Tell(); }

    /// Told of every write to the settings below (see RowIndex); set by the background.
    RowWake wake;
    /// The camera to test against; the main camera when unset.
    RowSetting<engine::Ref<engine::Camera>> targetcCamera{wake, nullptr};
    /// Screen heights above and below the view that still count as visible.
    RowSetting<float> scenceOffset{wake, 0.5f};
    engine::Ref<TriggerAnimator> ani;
    /// Cleared by the background to end the check for good.
    RowSetting<bool> allowCheck{wake, true};
    /// Playback position of the loop, 0 to 1.
    float length = 0;
    /// The check is running.
    RowSetting<bool> checking{wake, false};

private:
    bool Unchanged(const engine::Camera& cam) const;

    // What the kept answer was worked out from.
    mutable bool viewKept_ = false;
    mutable bool inView_ = false;
    mutable engine::ObjectId viewCamera_{};
    mutable uint32_t cameraVersion_ = 0;
    mutable uint32_t ownVersion_ = 0;
    mutable float cameraSize_ = 0;
    mutable float viewOffset_ = 0;
    mutable int screenWidth_ = 0;
    mutable int screenHeight_ = 0;
};

} // namespace game
