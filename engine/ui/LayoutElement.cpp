/*
 * Copies the values that are set over the matching slots, index 0 for widths and 1 for heights.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Override(LayoutSizes& s) const {
    auto set = [](float& slot, float value) {
        // Zero counts as set, so a minWidth of 0 cancels the object's own minimum.
        if (value >= 0) slot = value;
    };
    set(s.min[0], minWidth);
    set(s.min[1], minHeight);
    set(s.preferred[0], preferredWidth);
    set(s.preferred[1], preferredHeight);
    set(s.flexible[0], flexibleWidth);
    set(s.flexible[1], flexibleHeight);
}

} // namespace engine
