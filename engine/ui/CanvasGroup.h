#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiChanges.h"

namespace engine {

/// Settings for a whole UI subtree: its opacity, whether its widgets react, and whether its
/// graphics catch the pointer. Groups above one another multiply their alpha and combine
/// their flags, unless a group ignores the ones above it.
class CanvasGroup : public UiBehaviour {
public:
    /// Opacity 0..1, multiplied into every graphic below.
    UiLookField<float> alpha = 1;
    /// When false, buttons, sliders and fields below do not react.
    bool interactable = true;
    /// When false, the pointer passes through the graphics below to whatever lies under them.
    bool blocksRaycasts = true;
    /// Stops the combination with groups further up.
    UiLookField<bool> ignoreParentGroups = false;

    /// Combined values for the object `object` from the groups on it and above it.
    static float AlphaOf(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

} // namespace engine
