#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
class Scene;

/// Turns one pointer's down / move / up into UI events: press, release, click (a release
/// over the object that got the press), enter and exit, and drags that start once the
/// pointer has moved past the threshold. A drag that starts on something other than the
/// pressed object cancels the press, so dragging a list never clicks the entry under the
/// finger. The pointer behaves as a touch: when it is lifted it leaves what it was over.
class PointerDispatcher {
public:
    /// Pixels the pointer must move before a drag begins.
    float dragThreshold = 10;

    /// The pointer went down at `screen` (pixels); the widget under it gets the press.
    void Down(Scene& scene, Vector2 screen);
    /// The pointer moved (held or hovering).
    void Move(Scene& scene, Vector2 screen);
    /// The pointer was lifted: release, click when over the pressed widget, end of a drag.
    void Up(Scene& scene, Vector2 screen);
    /// Ends a press and drag without a click (the pointer system is going away).
    void Cancel();

    bool pressed() const { return pressed_; }
    /// The last event's position was over a raycast-target graphic.
    bool overUi() const { return overUi_; }
    const PointerEventData& data() const { return data_; }

private:
    GameObject* HitAt(Scene& scene, Vector2 screen);
    void UpdateHover(GameObject* hit);
    void SelectFor(GameObject* hit);

    PointerEventData data_;
    Ref<GameObject> hover_;
    bool pressed_ = false;
    bool overUi_ = false;
};

} // namespace engine
