/*
 * Combines the group settings that apply to an object by walking from it up to the root. With no
 * group found, alpha is 1 and both flags are true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Visits the nearest group first. A disabled group is skipped together with its
// ignoreParentGroups; an enabled one that ignores its parents still counts itself before the walk
// stops.
template <class F> void ForGroupsAbove(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        auto* rt = RectTransform::Get(o);
        CanvasGroup* g = rt ? rt->canvasGroup() : nullptr;
        if (!g || !g->isActiveAndEnabled()) continue;
        visit(*g);
        if (g->ignoreParentGroups) return;
    }
}
} // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
    float a = 1;
    // Alphas of 0.5 and 0.5 give 0.25.
    ForGroupsAbove(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForGroupsAbove(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForGroupsAbove(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

} // namespace engine
