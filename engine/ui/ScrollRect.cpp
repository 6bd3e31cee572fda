/*
 * Scrolls a content rectangle by writing its `anchoredPosition`, from a drag, from coasting after
 * release, or from a normalized position set in code. Limits and normalized values are worked out
 * from two boxes in viewport space, and a resulting shift is converted to the content's parent
 * space before it is applied. A drag records its start points once and places the content from
 * them on each move; `LateUpdate` then coasts, clamps and measures the speed that coasting will
 * use. Direct moves of the Transform are absorbed before the position is read, so they count as
 * the content's real place.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.get();
    return v ? v : const_cast<ScrollRect*>(this)->rectTransform();
}

// Goes through screen space, so the content need not be a direct child of the viewport. Returns
// false without content and leaves both outputs untouched.
bool ScrollRect::Bounds(Rect& view, Rect& contentBox) const {
    RectTransform* c = content.get();
    if (!c) return false;
    RectTransform* v = View();
    view = v->rect();
    UiMatrix toView = v->ScreenMatrix().Inverse() * c->ScreenMatrix();
    Rect r = c->rect();
    Vector2 corners[4] = {toView.Apply({r.x, r.y}), toView.Apply({r.x, r.yMax()}),
                          toView.Apply({r.xMax(), r.yMax()}), toView.Apply({r.xMax(), r.y})};
    // Rotated content has no fixed lowest corner, so the box is taken over all four.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& p : corners) {
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    contentBox = Rect::MinMax(lo, hi);
    return true;
}

// With a view of 0..100, content at 20..320 gives -20 and content at -250..50 gives +50; content
// that covers the view gives 0. Short content at 10..50 gives -10 on x (to the left end) but +50
// on y (to the top).
float ScrollRect::OffsetOnAxis(const Rect& view, const Rect& box, int axis) {
    float vMin = axis == 0 ? view.x : view.y, vMax = axis == 0 ? view.xMax() : view.yMax();
    float cMin = axis == 0 ? box.x : box.y, cMax = axis == 0 ? box.xMax() : box.yMax();
    if (cMax - cMin <= vMax - vMin) {
        // Short content rests at the start: the left end, or the top.
        return axis == 0 ? vMin - cMin : vMax - cMax;
    }
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
    return 0;
}

// Converts a distance, not a point, hence `ApplyVector`. If the parent is drawn at twice the
// viewport's scale, a viewport delta of 10 becomes 5.
Vector2 ScrollRect::ViewToContentParent(Vector2 viewDelta) const {
    RectTransform* c = content.get();
    RectTransform* parent = c ? c->parentRect() : nullptr;
    if (!parent) return viewDelta;
    UiMatrix parentToView = View()->ScreenMatrix().Inverse() * parent->ScreenMatrix();
    return parentToView.Inverse().ApplyVector(viewDelta);
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
    RectTransform* c = content.get();
    if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
    c->AbsorbTransformMove();
    c->anchoredPosition += ViewToContentParent(viewDelta);
    c->SyncTransform();
}

void ScrollRect::ClampNow() {
    if (movementType != MovementType::Clamped) return;
    Rect view, box;
    if (!Bounds(view, box)) return;
    // A disabled axis gets no correction, even when the content is out of bounds there.
    Vector2 offset{horizontal ? OffsetOnAxis(view, box, 0) : 0, vertical ? OffsetOnAxis(view, box, 1) : 0};
    MoveContent(offset);
    // An axis that was pushed back has hit its limit; keeping its speed would drive the content
    // into the edge again next frame.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view, box;
    if (!Bounds(view, box)) return {};
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(RectMath::Size(box), axis) - Axis(RectMath::Size(view), axis);
        float vMin = axis == 0 ? view.x : view.y, cMin = axis == 0 ? box.x : box.y;
        // With 300 units of content in a view of 100, 200 are hidden; content starting 50 before
        // the view gives 50 / 200 = 0.25. When nothing is hidden the division is avoided and the
        // result is just 0 or 1.
        AxisRef(out, axis) = hidden > 0 ? (vMin - cMin) / hidden : (vMin > cMin ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    Rect view, box;
    if (!Bounds(view, box)) return;
    float hidden = Axis(RectMath::Size(box), axis) - Axis(RectMath::Size(view), axis);
    float vMin = axis == 0 ? view.x : view.y, cMin = axis == 0 ? box.x : box.y;
    // The inverse of `normalizedPosition`: 0.25 with 200 hidden puts the content's start 50 before
    // the view's. The value is not limited here.
    float target = vMin - value * hidden;
    Vector2 delta{};
    AxisRef(delta, axis) = target - cMin;
    MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Vector2 before = normalizedPosition();
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
    // Without this, leftover coasting would carry the content away from the position just set.
    velocity_ = {};
    Vector2 after = normalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    c->AbsorbTransformMove();
    Vector2 before = c->anchoredPosition;
    if (!dragging_ && dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
        if (inertia) {
            // The power makes the slowdown independent of frame rate: at 0.135, half a second
            // keeps about 0.37 of the speed whether it passes in one frame or thirty.
            float keep = std::pow(decelerationRate, dt);
            velocity_ *= keep;
            if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
            if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
            c->anchoredPosition += velocity_ * dt;
            c->SyncTransform();
        } else {
            velocity_ = {};
        }
    }
    // Runs even when nothing is moving, so content is brought back after it or the viewport
    // changes size.
    ClampNow();
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        // Measured after clamping, so it is the speed the content really had. A frame of 0.02 s
        // blends in 20% of it, which smooths jitter and lets the speed fade while the finger
        // rests.
        Vector2 fresh = (c->anchoredPosition.get() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, Mathf::Clamp01(dt * 10));
    }
    previousPosition_ = c->anchoredPosition;
    hasPrevious_ = true;
    // `before` was read in this call, so moves already reported by `OnDrag` are not reported
    // twice.
    if (c->anchoredPosition != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled()) return;
    // From where the finger went down, so the content stays under it.
    if (!View()->ScreenPointToLocal(data.pressPosition, pointerStart_)) return;
    c->AbsorbTransformMove();
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vector2 local;
    if (!View()->ScreenPointToLocal(data.position, local)) return;
    Vector2 move = ViewToContentParent(local - pointerStart_);
    Vector2 position = contentStart_ + move;
    if (!horizontal) position.x = contentStart_.x;
    if (!vertical) position.y = contentStart_.y;
    // Absorbing first keeps `SyncTransform` from adding a direct Transform move on top of the
    // position assigned below.
    c->AbsorbTransformMove();
    Vector2 before = c->anchoredPosition;
    c->anchoredPosition = position;
    c->SyncTransform();
    ClampNow();
    if (c->anchoredPosition != before) onValueChanged.Invoke(normalizedPosition());
}

// The speed is kept on purpose: `LateUpdate` coasts from it, or clears it when inertia is off.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

} // namespace engine
