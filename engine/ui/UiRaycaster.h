#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiMatrix.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

/// Finds what the pointer touches: the topmost raycast-target graphic under a screen point,
/// in reverse drawing order (later canvases and later siblings first), skipping what a
/// RectMask2D clips away and what a CanvasGroup lets the pointer through.
class UiRaycaster {
public:
    /// Lays out every canvas of `scene` (the layout pass the pointer and drawing rely on).
    /// Gives the root canvases in drawing order, as Canvas::RootCanvasesInOrder (valid until
    /// the next call).
    static const std::vector<Canvas*>& LayoutScene(const Scene& scene);
    /// The topmost graphic under `screen`, or nullptr. Assumes an up-to-date layout.
    static Graphic* Raycast(const Scene& scene, Vector2 screen);

private:
    static Graphic* RaycastNode(RectTransform* rt, const UiMatrix& m, const Rect& r, Vector2 screen,
                                bool isRoot);
    static inline std::vector<Canvas*> canvases_;
};

} // namespace engine
