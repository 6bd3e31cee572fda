#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A bar with a value between `minValue` and `maxValue`: the fill grows with it and the
/// handle sits at it. Pressing or dragging along the bar sets the value (while interactable);
/// a bar used only as a display (a time left) is made not interactable.
///
/// The fill rectangle's anchors are set along the bar (or, when it is a Filled image, its
/// fill amount); the handle's anchors are set at the value. Place both inside containers
/// that span the bar.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    /// The value, kept within the limits (and whole when asked).
    float value() const { return Clamped(value_); }
    /// Sets the value (clamped); listeners hear of a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 between the limits.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnEnable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0;
};

} // namespace engine
