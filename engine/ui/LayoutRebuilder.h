#pragma once

#include "engine/render/Rect.h"

#include <cstdint>

namespace engine {

class RectTransform;

/// Runs the layout of a UI subtree: content size fitters and layout groups, widths for the
/// whole subtree first, then heights; then every object's Transform gets its position. The
/// UI does this every frame before it handles the pointer and before it draws; call it
/// yourself to read sizes and positions right after changing a layout's content. A layout
/// group whose inputs are as they were answers from what it kept (see LayoutGroup), and the
/// width walk skips a subtree the last height walk found without groups or fitters while the
/// UI's structure is unchanged (RectTransform::LayoutStructureVersion). A screen canvas's own
/// rectangle is set from the screen once per pass (nothing below it writes it).
class LayoutRebuilder {
public:
    /// Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

private:
    static void Walk(RectTransform* rt, int axis, uint32_t pass, const Rect* parentRect,
                     const Rect* screenRect = nullptr);
    static inline uint32_t nextPass_ = 1;
};

} // namespace engine
