#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace game {

/// The animation controller of a fish, a bottle or the sea: takes triggers ("magnify",
/// "shrink") and plays named states at a normalised time. The look of each state is the
/// art's business; what the game asks for is kept here so it can be drawn and checked.
class TriggerAnimator : public engine::Component {
public:
    /// Fires `trigger`: "magnify" grows the object by `magnifyScale` over `magnifySeconds`,
    /// "shrink" takes it down to `shrinkScale`; other names are only remembered.
    void SetTrigger(std::string_view trigger);
    /// Plays `state` on `layer` at `normalizedTime` (0 to 1), as a scrubbed animation does.
    void Play(std::string_view state, int layer, float normalizedTime);
    /// Forgets a running trigger effect and puts the scale back to `scale`.
    void ResetScale(engine::Vector3 scale);

    void Update() override;

    /// The last trigger fired, and how many triggers have been fired.
    std::string lastTrigger;
    int triggerCount = 0;
    /// The state played last and its normalised time.
    std::string state;
    int stateLayer = 0;
    float normalizedTime = 0;

    /// Scale factors reached by the two triggers, relative to the scale at the trigger.
    float magnifyScale = 1.25f;
    float shrinkScale = 0.6f;
    /// Seconds a trigger's scale change takes.
    float magnifySeconds = 0.15f;

private:
    engine::Vector3 fromScale{1, 1, 1};
    engine::Vector3 toScale{1, 1, 1};
    float elapsed = 0;
    bool scaling = false;
};

} // namespace game
