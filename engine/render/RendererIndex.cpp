#include "engine/render/RendererIndex.h"

#include "engine/core/GameObject.h"
#include "engine/render/BoxWatch.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include "engine/math/SameBits.h"

namespace engine {

namespace {
// Collects in a row a sprite's box must hold before it rests: a swimming fish stays in the walk.
constexpr uint8_t kStillFrames = 4;
// Taller boxes stay in the walk, so that the band of feet a view reaches stays short.
constexpr double kTallestResting = 64;

bool DrawsIn(const RenderComponent* r, const Scene& scene) {
    return r->isActiveAndEnabled() && &r->gameObject()->scene() == &scene;
}


// Bit for bit, field by field (the struct has padding).
bool SameView(const RenderView& a, const RenderView& b) {
    return SameBits(a.cameraPosition, b.cameraPosition) && SameBits(a.rotation, b.rotation) &&
           SameBits(a.inverseRotation, b.inverseRotation) && a.rotated == b.rotated &&
           SameBits(a.pixelsPerUnit, b.pixelsPerUnit) && SameBits(a.screenWidth, b.screenWidth) &&
           SameBits(a.screenHeight, b.screenHeight);
}
} // namespace

RendererIndex::~RendererIndex() {
    // The transforms may be gone: only the slots are let go.
    for (Entry& e : entries_) {
        if (e.live && e.watchSlot != kNoSlot) BoxWatch::Get().Release(e.watchSlot);
    }
}

std::vector<RendererIndex::Rester>::iterator RendererIndex::Find(float foot, uint32_t entry) {
    return std::lower_bound(resters_.begin(), resters_.end(), Rester{foot, entry}, [](const Rester& a, const Rester& b) {
        return a.foot < b.foot || (a.foot == b.foot && a.entry < b.entry);
    });
}

void RendererIndex::Wake(uint32_t entry) {
    if (entry >= entries_.size()) return;
    Entry& e = entries_[entry];
    if (!e.live || !e.resting || e.woken) return;
    e.woken = true;
    woken_.push_back(entry);
}

void RendererIndex::Unrest(uint32_t entry) {
    Entry& e = entries_[entry];
    const auto at = Find(e.lo.y, entry);
    if (at != resters_.end() && at->entry == entry) resters_.erase(at);
    e.resting = false;
    e.woken = false;
    e.stillFrames = 0;
}

void RendererIndex::LooksChanged() {
    // Some sprite renderer's picture or flips changed: the boxes of those whose did no
    // longer hold.
    for (uint32_t entry = 0; entry < entries_.size(); ++entry) {
        Entry& e = entries_[entry];
        if (!e.live || !e.sprite || !e.boxKept) continue;
        if (e.picture == e.sprite->sprite.get() && e.flipX == e.sprite->flipX.get() && e.flipY == e.sprite->flipY.get())
            continue;
        e.boxKept = false;
        if (e.resting) {
            Unrest(entry);
            walk_.push_back(entry);
        }
    }
}

void RendererIndex::Drop(uint32_t entry) {
    // The renderer may be gone: nothing of it is read.
    Entry& e = entries_[entry];
    if (e.resting) Unrest(entry);
    if (e.watchSlot != kNoSlot) BoxWatch::Get().Release(e.watchSlot);
    e = Entry{};
    dropped_.push_back(entry);
}

void RendererIndex::Follow() {
    // Both lists are in the order of the active set (creation), so one walk matches them.
    placing_.clear();
    std::size_t old = 0;
    for (const Component* c : RenderComponent::Active().items()) {
        const auto* r = static_cast<const RenderComponent*>(c);
        const uint64_t key = c->activeKey();
        while (old < placed_.size() && placed_[old].key < key) Drop(placed_[old++].entry);
        // Compared by key first: a renderer gone since may have left its memory to a new one.
        if (old < placed_.size() && placed_[old].key == key && entries_[placed_[old].entry].renderer == r) {
            placing_.push_back(placed_[old++]);
            continue;
        }
        if (old < placed_.size() && placed_[old].key == key) Drop(placed_[old++].entry);
        uint32_t entry;
        if (!free_.empty()) {
            entry = free_.back();
            free_.pop_back();
        } else {
            entry = static_cast<uint32_t>(entries_.size());
            entries_.emplace_back();
        }
        Entry& e = entries_[entry];
        e.key = key;
        e.renderer = r;
        e.sprite = dynamic_cast<const SpriteRenderer*>(r);
        e.label = e.sprite ? nullptr : dynamic_cast<const TextRenderer*>(r);
        e.transform = e.sprite || e.label ? r->transform() : nullptr;
        e.live = true;
        walk_.push_back(entry);
        placing_.push_back({key, entry});
    }
    while (old < placed_.size()) Drop(placed_[old++].entry);
    placed_.swap(placing_);
    // The dropped leave the walk before their slots can be taken again.
    std::erase_if(walk_, [this](uint32_t entry) { return !entries_[entry].live; });
    free_.insert(free_.end(), dropped_.begin(), dropped_.end());
    dropped_.clear();
    woken_.reserve(entries_.size());
    toRest_.reserve(entries_.size());
    resters_.reserve(entries_.size());
    walk_.reserve(entries_.size());
}

bool RendererIndex::MayRest(Entry& e, uint32_t entry) {
    if (!e.sprite || !e.hasBox || !std::isfinite(e.lo.x) || !std::isfinite(e.lo.y) || !std::isfinite(e.hi.x) ||
        !std::isfinite(e.hi.y) || static_cast<double>(e.hi.y) - static_cast<double>(e.lo.y) > kTallestResting)
        return false;
    return e.watchSlot != kNoSlot || BoxWatch::Get().Claim(*e.transform, this, entry, e.watchSlot);
}

void RendererIndex::Rest(uint32_t entry) {
    Entry& e = entries_[entry];
    // The box was worked out from localToWorld, kept in the transform since (its version has
    // not moved), so a change above it reaches the watch as well as one of its own.
    e.resting = true;
    e.woken = false;
    tallest_ = std::max(tallest_, static_cast<double>(e.hi.y) - static_cast<double>(e.lo.y));
    resters_.insert(Find(e.lo.y, entry), {e.lo.y, entry});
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
        LooksChanged();
    }
    for (const uint32_t entry : woken_) {
        Entry& e = entries_[entry];
        if (!e.woken) continue; // dropped since, its slot maybe taken again
        Unrest(entry);
        walk_.push_back(entry);
    }
    woken_.clear();
    if (resters_.empty()) tallest_ = 0;

    Vector2 rectLo;
    Vector2 rectHi;
    const bool culls = SpriteRenderer::ShowRect(view, rectLo, rectHi);
    const bool sameView = SameView(view, lastView_);
    lastView_ = view;
    std::size_t kept = 0;
    for (const uint32_t entry : walk_) {
        Entry& e = entries_[entry];
        walk_[kept++] = entry;
        if (e.label) {
            const TextRenderer& t = *e.label;
            if (!e.boxKept || !sameView || e.version != e.transform->worldVersion() ||
                e.textLength != t.text.size() || !SameBits(e.alpha, t.color.a) || !SameBits(e.fontSize, t.fontSize)) {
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
            e.picture = e.sprite->sprite.get();
            e.flipX = e.sprite->flipX.get();
            e.flipY = e.sprite->flipY.get();
            e.version = e.transform->worldVersion();
            e.boxKept = true;
            e.stillFrames = 0;
            ++stats_.boxesWorkedOut;
        } else if (e.stillFrames < kStillFrames) {
            ++e.stillFrames;
        }
        if (e.stillFrames >= kStillFrames && MayRest(e, entry)) {
            --kept;
            toRest_.push_back(entry); // after the resting ones are looked at, so drawn once
        }
        if (culls && e.hasBox && !SpriteRenderer::BoxInRect(e.lo, e.hi, rectLo, rectHi)) continue;
        if (DrawsIn(e.renderer, scene)) out.push_back(e.renderer);
    }
    stats_.visited = static_cast<int>(walk_.size());
    walk_.resize(kept);

    // The resting boxes that can reach the view: their feet lie at most the tallest one's
    // height (and a metre for rounding) below it, and not above it.
    auto from = resters_.begin();
    auto to = resters_.end();
    if (culls) {
        const double lowest = static_cast<double>(rectLo.y) - tallest_ - 1;
        from = std::lower_bound(resters_.begin(), resters_.end(), lowest,
                                [](const Rester& r, double y) { return static_cast<double>(r.foot) < y; });
        to = std::upper_bound(from, resters_.end(), rectHi.y, [](float y, const Rester& r) { return y < r.foot; });
    }
    for (auto it = from; it != to; ++it) {
        const Entry& e = entries_[it->entry];
        ++stats_.visited;
        if (culls && !SpriteRenderer::BoxInRect(e.lo, e.hi, rectLo, rectHi)) continue;
        if (DrawsIn(e.renderer, scene)) out.push_back(e.renderer);
    }

    for (const uint32_t entry : toRest_) Rest(entry);
    toRest_.clear();
    stats_.resting = static_cast<int>(resters_.size());
}

} // namespace engine
