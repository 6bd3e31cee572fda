/*
 * Keeps a number between two limits and mirrors it in the anchors of a fill and a handle. Presses
 * and drags go through SetFromPointer, which turns a screen point into a 0..1 fraction, and end in
 * Set, which clamps, redraws and notifies. The limits can change at any time, so value() clamps
 * again on each read and LateUpdate redraws.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

float Slider::Clamped(float v) const {
    // Sorting the limits lets minValue be the larger one; the clamp still gets an ordered range.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the bar counts as empty.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The old value is compared after clamping: on a 0..1 bar at 0, setting 5 notifies with 1, and
    // setting 5 again is silent.
    float before = value();
    value_ = Clamped(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // The limits are plain fields: a new maximum takes effect on the bar at once.
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        auto* image = fill->graphic() ? dynamic_cast<Image*>(fill->graphic()) : nullptr;
        // A Filled image is cut by its fill amount, so its rectangle must span the whole
        // container; moving the anchors too would shrink it twice.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = t;
            fill->anchorMin = {0, 0};
            fill->anchorMax = {1, 1};
        } else {
            Vector2 lo{0, 0}, hi{1, 1};
            // At t = 0.3 the fill covers 0 to 0.3 of the axis, or 0.7 to 1 when reversed.
            if (reversed()) {
                (a == 0 ? lo.x : lo.y) = 1 - t;
            } else {
                (a == 0 ? hi.x : hi.y) = t;
            }
            fill->anchorMin = lo;
            fill->anchorMax = hi;
        }
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors get the same coordinate along the bar, so the handle moves without
        // stretching.
        float at = reversed() ? 1 - t : t;
        (a == 0 ? lo.x : lo.y) = at;
        (a == 0 ? hi.x : hi.y) = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    // The handle's container (or else the fill's) spans the bar.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area) {
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    }
    if (!area) area = rectTransform();
    Vector2 local;
    // A point that cannot be mapped into the area leaves the value as it was.
    if (!area->ScreenPointToLocal(screen, local)) return;
    Rect r = area->rect();
    float t =
        axis() == 0 ? Mathf::InverseLerp(r.x, r.xMax(), local.x) : Mathf::InverseLerp(r.y, r.yMax(), local.y);
    // Mirrors the fraction the same way as UpdateVisuals, so the handle lands under the pointer.
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base call makes its own test but returns nothing, so it is repeated before the value is
    // touched.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

} // namespace engine
