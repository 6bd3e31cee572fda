#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/LayoutInputsSeen.h"
#include "engine/ui/UiMatrix.h"

#include <cstdint>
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
    /// the next call). When nothing the last pass read has changed since (LayoutInputsSeen),
    /// the pass would write the very same values and is skipped.
    static const std::vector<Canvas*>& LayoutScene(const Scene& scene);
    /// Off: every pass runs in full (the benchmarks' reference). On by default.
    static void SetLayoutSkip(bool on) { skip_ = on; }
    /// On: a pass that would be skipped runs in full anyway, and a pass that then changes
    /// anything is counted in auditFailures (the check of the skip). Off by default.
    static void SetLayoutAudit(bool on) { audit_ = on; }
    static uint64_t auditFailures() { return auditFailures_; }
    /// Passes skipped (or, audited, found unchanged) so far.
    static uint64_t skippedPasses() { return skipped_; }
    /// The next pass runs in full.
    static void ForgetLayout() { seen_.Forget(); }
    /// The topmost graphic under `screen`, or nullptr. Assumes an up-to-date layout.
    static Graphic* Raycast(const Scene& scene, Vector2 screen);

private:
    static Graphic* RaycastNode(RectTransform* rt, const UiMatrix& m, const Rect& r, Vector2 screen,
                                bool isRoot);
    static inline std::vector<Canvas*> canvases_;
    static inline LayoutInputsSeen seen_;
    static inline bool skip_ = true;
    static inline bool audit_ = false;
    static inline uint64_t auditFailures_ = 0;
    static inline uint64_t skipped_ = 0;
};

} // namespace engine
