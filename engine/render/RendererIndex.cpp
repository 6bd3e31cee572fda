#include "engine/render/RendererIndex.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <cstring>

namespace engine {

namespace {
bool DrawsIn(const RenderComponent* r, const Scene& scene) {
    return r->isActiveAndEnabled() && &r->gameObject()->scene() == &scene;
}

template <class T> bool Same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Bit for bit, field by field (the struct has padding).
bool SameView(const RenderView& a, const RenderView& b) {
    return Same(a.cameraPosition, b.cameraPosition) && Same(a.rotation, b.rotation) &&
           Same(a.inverseRotation, b.inverseRotation) && a.rotated == b.rotated &&
           Same(a.pixelsPerUnit, b.pixelsPerUnit) && Same(a.screenWidth, b.screenWidth) &&
           Same(a.screenHeight, b.screenHeight);
}
} // namespace

void RendererIndex::Follow() {
    // Both lists are in the order of the active set (creation), so one walk carries the boxes
    // of the renderers that stayed over to the new list.
    previous_.swap(entries_);
    entries_.clear();
    std::size_t old = 0;
    for (const Component* c : RenderComponent::Active().items()) {
        const auto* r = static_cast<const RenderComponent*>(c);
        // Compared by key only: a renderer gone since may have left its memory to a new one.
        while (old < previous_.size() && previous_[old].key < c->activeKey()) ++old;
        if (old < previous_.size() && previous_[old].key == c->activeKey() && previous_[old].renderer == r) {
            entries_.push_back(previous_[old++]);
            continue;
        }
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(r);
        const auto* label = sprite ? nullptr : dynamic_cast<const TextRenderer*>(r);
        entries_.push_back({c->activeKey(), r, sprite, label, sprite || label ? r->transform() : nullptr, {}, {}, 0,
                            false, false, false, 0, 0, 0});
    }
    previous_.clear();
}

void RendererIndex::Collect(const Scene& scene, const RenderView& view, std::vector<const RenderComponent*>& out) {
    stats_ = {};
    const ActiveSet& active = RenderComponent::Active();
    if (!followed_ || setVersion_ != active.version()) {
        Follow();
        setVersion_ = active.version();
        followed_ = true;
    }
    if (looksSeen_ != SpriteRenderer::looksChanges()) {
        looksSeen_ = SpriteRenderer::looksChanges();
        for (Entry& e : entries_) e.boxKept = false;
    }
    Vector2 rectLo;
    Vector2 rectHi;
    const bool culls = SpriteRenderer::ShowRect(view, rectLo, rectHi);
    const bool sameView = SameView(view, lastView_);
    lastView_ = view;
    for (Entry& e : entries_) {
        if (e.label) {
            const TextRenderer& t = *e.label;
            if (!e.boxKept || !sameView || e.version != e.transform->worldVersion() ||
                e.textLength != t.text.size() || !Same(e.alpha, t.color.a) || !Same(e.fontSize, t.fontSize)) {
                // Asked before the version is read (see the sprites below).
                e.reaches = t.MayShow(view);
                e.version = e.transform->worldVersion();
                e.textLength = t.text.size();
                e.alpha = t.color.a;
                e.fontSize = t.fontSize;
                e.boxKept = true;
                ++stats_.labelsAsked;
            }
            if (e.reaches && DrawsIn(e.renderer, scene)) out.push_back(e.renderer);
            continue;
        }
        if (!e.sprite) {
            if (DrawsIn(e.renderer, scene) && e.renderer->MayShow(view)) out.push_back(e.renderer);
            continue;
        }
        if (!e.boxKept || e.version != e.transform->worldVersion()) {
            // Worked out before the version is read: every later change of the transform or a
            // parent raises it.
            e.hasBox = e.sprite->WorldBox(e.lo, e.hi);
            e.version = e.transform->worldVersion();
            e.boxKept = true;
            ++stats_.boxesWorkedOut;
        }
        if (culls && e.hasBox && !SpriteRenderer::BoxInRect(e.lo, e.hi, rectLo, rectHi)) continue;
        if (DrawsIn(e.renderer, scene)) out.push_back(e.renderer);
    }
}

} // namespace engine
