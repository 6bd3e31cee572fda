#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

/// A content rectangle dragged about inside a viewport (a list longer than the screen).
/// Dragging moves the content with the finger on the enabled axes; on release it keeps
/// moving and slows down (inertia, real time, so a paused game still scrolls). Clamped
/// movement keeps the content covering the viewport; content smaller than the viewport sits
/// at its top-left. Give the viewport a RectMask2D to clip what lies outside, and a
/// raycast-target graphic (or let the entries catch the pointer) so drags reach it.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    /// The visible area; this object's rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    /// Share of the speed kept after one second of coasting.
    float decelerationRate = 0.135f;
    /// Called with the normalized position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    /// Content speed in the content's parent space, units per second.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    /// 0..1 per axis: x 0 shows the content's left end, y 0 its bottom end (1 its top).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    RectTransform* View() const;
    /// Content and view boxes in the viewport's space.
    bool Bounds(Rect& view, Rect& contentBox) const;
    /// How far (viewport space) the content must move to be within bounds on `axis`.
    static float OffsetOnAxis(const Rect& view, const Rect& contentBox, int axis);
    /// Moves the content by `delta` given in viewport space.
    void MoveContent(Vector2 viewDelta);
    /// A viewport-space offset in the content's parent space.
    Vector2 ViewToContentParent(Vector2 viewDelta) const;
    void SetNormalizedOnAxis(float value, int axis);
    void ClampNow();

    Vector2 velocity_{};
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    bool dragging_ = false;
    bool hasPrevious_ = false;
};

} // namespace engine
