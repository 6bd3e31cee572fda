/*
 * Works out UI rectangles and screen matrices from parent to child and keeps them in step with
 * each object's Transform. Parent and child lookups are kept until the layout structure version
 * changes. During layout, direct Transform moves are first folded into anchoredPosition, then the
 * position that results is written back and remembered for the next comparison. Canvases that are
 * not nested stay out of this exchange and refresh their own size instead.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/math/SameBits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInputsSeen.h"
#include "engine/ui/RectMask2D.h"

#include <cmath>

namespace engine {

namespace {
template <class T> void AttachSlot(T*& slot, UiBehaviour* b) {
    if (auto* t = dynamic_cast<T*>(b)) slot = t;
}
// Clears the slot only if it holds this very behaviour, so removing one that a later one of its
// kind has replaced changes nothing.
template <class T> void DetachSlot(T*& slot, UiBehaviour* b) {
    if (slot && static_cast<UiBehaviour*>(slot) == b) slot = nullptr;
}
} // namespace

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* rt = Get(object)) return rt;
    return object->AddComponent<RectTransform>();
}

// A kept entry counts only if it still belongs to this object and is not being destroyed, since
// the index alone does not prove that. Objects without a RectTransform are not remembered and are
// searched again on each call.
RectTransform* RectTransform::Get(const GameObject* object) {
    if (!object) return nullptr;
    const std::size_t slot = object->instanceId().index;
    if (slot < byObject_.size()) {
        RectTransform* known = byObject_[slot].get();
        if (known && known->gameObject() == object && !known->life().destroying) return known;
    }
    RectTransform* rt = object->GetComponent<RectTransform>();
    if (rt) {
        if (slot >= byObject_.size()) byObject_.resize(slot + 1);
        byObject_[slot] = rt;
    }
    return rt;
}

RectTransform* RectTransform::parentRect() const {
    const uint64_t version = LayoutStructureVersion();
    // A kept null is an answer too, so a topmost rectangle does not climb its ancestors on each
    // call.
    if (parentVersion_ == version && (!parentRect_ || !parentRect_->life().destroying)) return parentRect_;
    RectTransform* found = nullptr;
    for (GameObject* p = gameObject()->parentObject(); p && !found; p = p->parentObject()) found = Get(p);
    // One being destroyed is looked past now and found again when it is gone.
    parentRect_ = found;
    parentVersion_ = version;
    return found;
}

// Refills the same vector, so a reference handed out earlier sees the new contents and its
// iterators no longer hold.
const std::vector<RectTransform*>& RectTransform::RememberChildRects() const {
    const uint64_t version = LayoutStructureVersion();
    childRects_.clear();
    for (const auto& kid : gameObject()->children()) {
        if (RectTransform* rt = Get(kid.get())) childRects_.push_back(rt);
    }
    childVersion_ = version;
    return childRects_;
}

Canvas* RectTransform::canvas() const {
    for (const RectTransform* rt = this; rt; rt = rt->parentRect()) {
        if (rt->canvas_) return rt->canvas_;
    }
    return nullptr;
}

Rect RectTransform::rect() const {
    // Must come before RectIn, which would otherwise work from the canvas's previous size.
    if (canvas_ && canvas_->drivesOwnRect()) canvas_->RefreshSize();
    const RectTransform* up = parentRect();
    return RectIn(up ? up->rect() : Rect{});
}

// With position 10, size 100 and pivot 0.25 on one axis, offsetMin is 10 - 25 = -15 and offsetMax
// is 10 + 75 = 85.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition.get() - Vector2{sizeDelta->x * pivot->x, sizeDelta->y * pivot->y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition.get() + Vector2{sizeDelta->x * (1 - pivot->x), sizeDelta->y * (1 - pivot->y)};
}

// Moves one edge and leaves offsetMax where it is. From position 10, size 100, pivot 0.25, a new
// minimum of 5 gives d = 20, size 80 and position 25, so the maximum stays 25 + 60 = 85.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 d = value - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vector2{d.x * (1 - pivot->x), d.y * (1 - pivot->y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 d = value - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vector2{d.x * pivot->x, d.y * pivot->y};
}

// sizeDelta is what the size adds to the span between the anchors: in a parent 400 wide with
// anchors at 0.25 and 0.75, a width of 300 stores 100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* up = parentRect();
    Rect p = up ? up->rect() : Rect{};
    if (axis == 0) {
        sizeDelta = {size - p.width * (anchorMax->x - anchorMin->x), sizeDelta->y};
    } else {
        sizeDelta = {sizeDelta->x, size - p.height * (anchorMax->y - anchorMin->y)};
    }
}

// The pivot can stay as it is, because with a zero sizeDelta it has no effect on either offset.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = Vector2{};
    sizeDelta = Vector2{};
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivotAt) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pivotAt;
}

Vector2 RectTransform::LocalPosition() const {
    const RectTransform* up = parentRect();
    return LocalPositionIn(up ? up->rect() : Rect{});
}

UiMatrix RectTransform::LocalMatrix() const {
    const RectTransform* up = parentRect();
    return LocalMatrixIn(up ? up->rect() : Rect{});
}

// Turns the scaled x and y axes in space and drops their z, giving a flat view without
// perspective. A 60 degree turn about the y axis halves the width.
UiMatrix RectTransform::TurnedMatrix(const Quaternion& q, Vector3 s, Vector2 pos) {
    Vector3 ax = q * Vector3{s.x, 0, 0};
    Vector3 ay = q * Vector3{0, s.y, 0};
    return {ax.x, ay.x, ax.y, ay.y, pos.x, pos.y};
}

UiMatrix RectTransform::ScreenMatrix() const {
    // The climb ends here: a root canvas supplies the whole step to the screen, so nothing above
    // it is multiplied in.
    if (canvas_ && !canvas_->isNested()) return canvas_->RootMatrix();
    const RectTransform* up = parentRect();
    return up ? up->ScreenMatrix() * LocalMatrix() : LocalMatrix();
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const {
    Rect r = rect();
    UiMatrix m = ScreenMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.y});
}

// The upright box around the four corners; a 100 by 100 square turned by 45 degrees gives about
// 141 by 141.
Rect RectTransform::ScreenRect() const {
    Vector2 c[4];
    GetScreenCorners(c);
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    UiMatrix m = ScreenMatrix();
    // A flattened matrix, such as one with zero scale on an axis, has no inverse; `local` is then
    // left untouched.
    if (m.Determinant() == 0) return false;
    local = m.Inverse().Apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::AbsorbTransformMove() {
    if (!hasWritten_ || (canvas_ && !canvas_->isNested())) return;
    Vector3 lp = transform()->localPosition();
    Vector2 now{lp.x, lp.y};
    if (now == written_) return;
    // Adds only the difference: written at (10, 20) and found at (15, 20), the anchored position
    // gains (5, 0). Storing `now` afterwards keeps a second call from adding it again.
    anchoredPosition += now - written_;
    written_ = now;
    UiChanges::Note();
}

void RectTransform::SyncTransform() {
    if (canvas_ && !canvas_->isNested()) {
        canvas_->RefreshSize();
        return;
    }
    const RectTransform* up = parentRect();
    SyncTransformIn(up ? up->rect() : Rect{});
}

void RectTransform::SyncTransformIn(const Rect& parent) {
    if (canvas_ && !canvas_->isNested()) {
        canvas_->RefreshSize();
        return;
    }
    // Has to precede LocalPositionIn, or a direct move made since the last write would be
    // overwritten and lost.
    AbsorbTransformMove();
    Vector2 p = LocalPositionIn(parent);
    Transform* t = transform();
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
    // Where the next direct move is measured from is what the layout reads next time.
    if (!hasWritten_ || !SameBits(written_, p)) UiChanges::Note();
    written_ = p;
    hasWritten_ = true;
}

// Answers once per pass and repeats that answer for the same number; pass 0 always works it out
// afresh. An active group takes precedence over a graphic, and an active layout element then
// adjusts the result. The returned reference shows new values after a later pass.
const LayoutSizes& RectTransform::LayoutInput(uint32_t pass) {
    if (pass != 0 && sizesPass_ == pass) return sizes_;
    sizesPass_ = pass;
    sizes_ = {};
    if (layoutGroup_ && layoutGroup_->isActiveAndEnabled()) {
        if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawGroup(*layoutGroup_);
        sizes_ = layoutGroup_->CalculateLayoutInput(pass);
    } else if (graphic_ && graphic_->isActiveAndEnabled()) {
        sizes_ = graphic_->LayoutInput();
        // Recorded before the element's override, because the later check compares it with the
        // graphic's own answer.
        if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawGraphic(*graphic_, sizes_);
    }
    if (layoutElement_ && layoutElement_->isActiveAndEnabled()) {
        if (LayoutInputsSeen::recording()) LayoutInputsSeen::SawElement(*layoutElement_);
        layoutElement_->Override(sizes_);
    }
    return sizes_;
}

RectTransform::RectTransform() { ++structureVersion_; }

// A RectTransform freed without OnDestroy (never awoken) must not stay in anyone's lookups.
RectTransform::~RectTransform() { ++structureVersion_; }

void RectTransform::Awake() {
    // Moves of a UI object's Transform are changes the layout must see.
    transform()->Watch(this);
}


// Each slot tests the type itself, so a behaviour of another kind leaves it alone and a later one
// of the same kind replaces the earlier.
void RectTransform::AttachBehaviour(UiBehaviour* b) {
    ++structureVersion_;
    AttachSlot(graphic_, b);
    AttachSlot(layoutGroup_, b);
    AttachSlot(fitter_, b);
    AttachSlot(layoutElement_, b);
    AttachSlot(canvas_, b);
    AttachSlot(group_, b);
    AttachSlot(mask_, b);
}

void RectTransform::DetachBehaviour(UiBehaviour* b) {
    ++structureVersion_;
    DetachSlot(graphic_, b);
    DetachSlot(layoutGroup_, b);
    DetachSlot(fitter_, b);
    DetachSlot(layoutElement_, b);
    DetachSlot(canvas_, b);
    DetachSlot(group_, b);
    DetachSlot(mask_, b);
}

void RectTransform::OnDestroy() {
    ++structureVersion_;
    // Another watcher may have taken over the Transform, so only our own registration is removed.
    if (transform()->watch() == this) transform()->Watch(nullptr);
    graphic_ = nullptr;
    layoutGroup_ = nullptr;
    fitter_ = nullptr;
    layoutElement_ = nullptr;
    canvas_ = nullptr;
    group_ = nullptr;
    mask_ = nullptr;
}

} // namespace engine
