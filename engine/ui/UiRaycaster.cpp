/*
 * Runs the layout pass over a scene's root canvases, and finds the graphic under a screen point by
 * walking the trees of those canvases from the front backwards. LayoutScene checks the inputs
 * noted by the last full pass to decide whether to rebuild at all. Raycast rebuilds nothing, so it
 * relies on an earlier layout. Both refill the same static canvas list, so either call overwrites
 * the list LayoutScene returned.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

namespace engine {

const std::vector<Canvas*>& UiRaycaster::LayoutScene(const Scene& scene) {
    Canvas::TakeWorldToScreenFromMainCamera();
    Canvas::RootCanvasesInOrder(scene, canvases_);
    const bool unchanged = skip_ && seen_.Holds(scene, canvases_);
    if (unchanged) ++skipped_;
    if (unchanged && !audit_) return canvases_;
    const uint64_t before = UiChanges::count();
    seen_.Begin(scene, canvases_);
    for (Canvas* c : canvases_) LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
    seen_.End();
    // Audited: a pass found unchanged must write nothing new (what skipping it would give).
    if (unchanged && UiChanges::count() != before) ++auditFailures_;
    return canvases_;
}

Graphic* UiRaycaster::Raycast(const Scene& scene, Vector2 screen) {
    Canvas::RootCanvasesInOrder(scene, canvases_);
    for (std::size_t i = canvases_.size(); i-- > 0;) {
        RectTransform* rt = canvases_[i]->rectTransform();
        if (Graphic* g = RaycastNode(rt, canvases_[i]->RootMatrix(), rt->rect(), screen, true)) return g;
    }
    return nullptr;
}

// Children are tried before the node's own graphic, and the last child first, because later ones
// are drawn on top: three children go 2, 1, 0. An early nullptr drops the whole subtree.
Graphic* UiRaycaster::RaycastNode(RectTransform* rt, const UiMatrix& m, const Rect& r, Vector2 screen,
                                  bool isRoot) {
    GameObject* go = rt->gameObject();
    if (!go->activeInHierarchy() || go->isDestroying()) return nullptr;
    if (!isRoot) {
        // A nested canvas that sorts on its own is tested in its own turn.
        if (Canvas* c = rt->ownCanvas(); c && c->isActiveAndEnabled() && c->overrideSorting) return nullptr;
    }
    if (CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled() && !g->blocksRaycasts)
        return nullptr;
    if (RectMask2D* mask = rt->mask();
        mask && mask->isActiveAndEnabled() && !m.Bounds(r).Contains(screen)) {
        return nullptr;
    }
    const std::vector<RectTransform*>& kids = rt->childRects();
    for (std::size_t i = kids.size(); i-- > 0;) {
        RectTransform* child = RectTransform::ChildAt(kids[i]);
        if (!child) continue;
        if (Graphic* hit = RaycastNode(child, m * child->LocalMatrixIn(r), child->RectIn(r), screen, false)) {
            return hit;
        }
    }
    Graphic* g = rt->graphic();
    // A zero determinant, as from a scale of 0 on one axis, leaves no inverse to bring the point
    // into the rectangle's own space.
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget || m.Determinant() == 0) return nullptr;
    return r.Contains(m.Inverse().Apply(screen)) ? g : nullptr;
}

} // namespace engine
