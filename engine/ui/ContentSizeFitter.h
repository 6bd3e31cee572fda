#pragma once

#include "engine/ui/UiBehaviour.h"

#include <cstdint>

namespace engine {

/// Sizes its own rectangle to what its content needs (its layout group's or graphic's
/// minimum or preferred size), per axis: a list that grows with its entries, a label that
/// grows with its text.
class ContentSizeFitter : public UiBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Applies the fit on `axis` for the layout pass `pass`.
    void SetLayoutAlongAxis(int axis, uint32_t pass);
};

} // namespace engine
