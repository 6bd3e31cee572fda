#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInputsSeen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    // Two pass numbers: what a widget needs is asked afresh once widths are settled.
    uint32_t pass = nextPass_;
    nextPass_ += 2;
    if (nextPass_ == 0 || nextPass_ == 1) nextPass_ = 2;
    root->AbsorbTransformMove();
    RectTransform* up = root->parentRect();
    Canvas* canvas = root->ownCanvas();
    if (canvas && LayoutInputsSeen::recording()) LayoutInputsSeen::SawCanvas(*canvas);
    ContentSizeFitter* fitter = root->fitter();
    if (!up && canvas && canvas->drivesOwnRect() && !(fitter && fitter->isActiveAndEnabled())) {
        // A screen canvas's rectangle comes from the screen alone and nothing below it writes
        // it: set once here instead of at each walk's rect() and position write.
        canvas->RefreshSize();
        const Rect screen = root->RectIn(Rect{});
        Walk(root, 0, pass, nullptr, &screen);
        Walk(root, 1, pass + 1, nullptr, &screen);
        return;
    }
    Rect parent = up ? up->rect() : Rect{};
    Walk(root, 0, pass, up ? &parent : nullptr);
    Walk(root, 1, pass + 1, up ? &parent : nullptr);
}

void LayoutRebuilder::Walk(RectTransform* rt, int axis, uint32_t pass, const Rect* parentRect,
                           const Rect* screenRect) {
    const std::vector<RectTransform*>& kids = rt->childRects();
    if (axis == 0) {
        for (RectTransform* entry : kids) {
            if (!entry->gameObject()->activeInHierarchy()) continue;
            if (RectTransform* child = RectTransform::ChildAt(entry)) child->AbsorbTransformMove();
        }
    }
    if (ContentSizeFitter* f = rt->fitter(); f && f->isActiveAndEnabled()) {
        if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawFitter(*f);
        f->SetLayoutAlongAxis(axis, pass);
    }
    // The rectangle is passed down the walk instead of being worked out from the root each time.
    Rect mine = screenRect ? *screenRect : parentRect ? rt->RectIn(*parentRect) : rt->rect();
    if (LayoutGroup* g = rt->layoutGroup(); g && g->isActiveAndEnabled()) {
        if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawGroup(*g);
        g->SetLayoutAlongAxis(axis, pass, mine);
    }
    if (axis == 1 && !screenRect) {
        if (parentRect) {
            rt->SyncTransformIn(*parentRect);
        } else {
            rt->SyncTransform();
        }
    }
    // The width walk leaves out a child with no group or fitter on it or below it, as the
    // height walk last found it with nothing changed since: nothing there sets a width, and
    // its moves are folded in when the height walk writes its positions.
    const uint64_t version = RectTransform::LayoutStructureVersion();
    bool below = rt->layoutGroup() != nullptr || rt->fitter() != nullptr;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        GameObject* kid = kids[i]->gameObject();
        if (kid->isDestroying()) continue;
        RectTransform* child = RectTransform::ChildAt(kids[i]);
        if (!child) continue;
        const bool knownPlain = child->layoutBelowVersion_ == version && !child->layoutBelow_;
        if (!kid->activeInHierarchy()) {
            // Not walked now: what it may hold counts unless it is known to hold nothing.
            below = below || !knownPlain;
            continue;
        }
        if (axis == 0 && knownPlain) continue;
        Walk(child, axis, pass, &mine);
        if (axis == 1) below = below || child->layoutBelow_;
    }
    if (axis == 1) {
        rt->layoutBelow_ = below;
        rt->layoutBelowVersion_ = version;
    }
}

} // namespace engine
