#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// One pointer's state as the UI handlers see it. Positions are screen pixels (origin bottom
/// left, y up).
struct PointerEventData {
    Vector2 position{};
    /// Movement since the previous event of this pointer.
    Vector2 delta{};
    /// Where the pointer went down.
    Vector2 pressPosition{};
    /// The object that received the press (the click goes to it if released over it).
    Ref<GameObject> pointerPress;
    /// The object under the pointer when it went down.
    Ref<GameObject> rawPointerPress;
    /// The object receiving drag events.
    Ref<GameObject> pointerDrag;
    /// The topmost object under the pointer now, if any.
    Ref<GameObject> pointerCurrentRaycast;
    /// Movement past the drag threshold has begun a drag.
    bool dragging = false;
    /// The press may still become a click (cleared when a drag takes over).
    bool eligibleForClick = false;
    /// A drag starts only after the pointer moved this far; a handler of the potential drag may clear it.
    bool useDragThreshold = true;
};

} // namespace engine
