#pragma once

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Overrides what an object asks of its layout group. A value below 0 leaves the object's
/// own (its graphic's or its group's) in place.
class LayoutElement : public UiBehaviour {
public:
    /// Leaves the object out of its parent's layout altogether.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    /// Applies the set values to `sizes`.
    void Override(LayoutSizes& sizes) const;
};

} // namespace engine
