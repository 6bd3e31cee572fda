#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/core/ChangeWatch.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiMatrix.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class UiBehaviour;

/// The rectangle of a UI object, placed relative to its parent's rectangle.
///
/// Anchors (fractions of the parent's rectangle) fix a reference area in the parent; the
/// rectangle is that area grown by `sizeDelta`, and its pivot sits `anchoredPosition` away
/// from the anchors' point chosen by the pivot. All values are canvas units (the reference
/// pixels of the canvas). The object's Transform supplies rotation and scale about the pivot;
/// its local position is written from these values every layout pass, and a move made
/// directly on the Transform is folded into `anchoredPosition`.
class RectTransform : public Component, private ChangeWatch {
public:
    // Counted values (UiField): every change is seen by the layout's change tracking.
    UiField<Vector2> anchorMin{Vector2{0.5f, 0.5f}};
    UiField<Vector2> anchorMax{Vector2{0.5f, 0.5f}};
    /// The point of the rectangle (fractions of its size) that the position and rotation use.
    UiField<Vector2> pivot{Vector2{0.5f, 0.5f}};
    UiField<Vector2> anchoredPosition{};
    UiField<Vector2> sizeDelta{Vector2{100, 100}};

    /// The RectTransform of `object`, added when it has none.
    static RectTransform* Of(GameObject* object);
    /// The RectTransform of `object`, or nullptr. Remembered per object, so the layout,
    /// pointer and drawing walks do not search components every frame.
    static RectTransform* Get(const GameObject* object);

    /// The rectangle in its own space (origin at the pivot), from the parent's current rectangle.
    Rect rect() const;
    /// Lower-left corner relative to the lower-left anchor; SetOffsetMin keeps the upper-right corner.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    /// Upper-right corner relative to the upper-right anchor; SetOffsetMax keeps the lower-left corner.
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    /// Sets the width (axis 0) or height (axis 1) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Anchors on the parent's corners and no offsets: the rectangle fills its parent.
    void Stretch();
    /// Fixed anchors at `anchor` (fractions of the parent), pivot, size and position in one call.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {}, Vector2 pivotAt = {0.5f, 0.5f});

    /// The pivot's position in the parent's space (origin at the parent's pivot).
    Vector2 LocalPosition() const;
    /// From this object's space to the parent RectTransform's space.
    UiMatrix LocalMatrix() const;
    /// The same three, given the parent's rectangle (walks that pass it down).
    Rect RectIn(const Rect& parent) const {
        const Vector2 size{parent.width * (anchorMax->x - anchorMin->x) + sizeDelta->x,
                           parent.height * (anchorMax->y - anchorMin->y) + sizeDelta->y};
        return {-pivot->x * size.x, -pivot->y * size.y, size.x, size.y};
    }
    Vector2 LocalPositionIn(const Rect& p) const {
        // The anchors' reference point moves with the pivot between the two anchors.
        const Vector2 ref{p.x + p.width * (anchorMin->x + (anchorMax->x - anchorMin->x) * pivot->x),
                          p.y + p.height * (anchorMin->y + (anchorMax->y - anchorMin->y) * pivot->y)};
        return ref + EffectiveAnchoredPosition();
    }
    UiMatrix LocalMatrixIn(const Rect& parent) const {
        const Transform* t = transform();
        const Quaternion q = t->localRotation();
        const Vector3 s = t->localScale();
        const Vector2 pos = LocalPositionIn(parent);
        // Most widgets are not rotated; skip the quaternion products for them.
        if (q.x == 0 && q.y == 0 && q.z == 0) return {s.x, 0, 0, s.y, pos.x, pos.y};
        return TurnedMatrix(q, s, pos);
    }
    /// From this object's space to screen pixels (through the canvas and, for a world-space
    /// canvas, the camera).
    UiMatrix ScreenMatrix() const;
    /// The four corners in screen pixels: lower left, upper left, upper right, lower right.
    void GetScreenCorners(Vector2 out[4]) const;
    /// The screen-pixel box around the corners.
    Rect ScreenRect() const;
    /// A screen point in this object's space (origin at the pivot); false when the map is singular.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;
    /// The screen point lies inside the rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;

    /// The nearest RectTransform above this one, or nullptr. Remembered while the UI's
    /// structure is unchanged (LayoutStructureVersion).
    RectTransform* parentRect() const;
    /// The RectTransforms of this object's children in sibling order (a child without one is
    /// left out), what Get gives for each. Remembered while the UI's structure is unchanged, so
    /// the layout, pointer and drawing walks do not look each child up every frame. Read it
    /// through ChildAt: an entry may be a RectTransform being destroyed.
    const std::vector<RectTransform*>& childRects() const {
        return childVersion_ == LayoutStructureVersion() ? childRects_ : RememberChildRects();
    }
    /// What Get gives for the object of an entry of childRects (nullptr once it is being destroyed).
    static RectTransform* ChildAt(RectTransform* entry) {
        return entry->life().destroying ? Get(entry->gameObject()) : entry;
    }
    /// The canvas this object draws on (its own, or the nearest above), or nullptr.
    Canvas* canvas() const;

    // UI siblings on the same object, kept by UiBehaviour.
    Graphic* graphic() const { return graphic_; }
    LayoutGroup* layoutGroup() const { return layoutGroup_; }
    ContentSizeFitter* fitter() const { return fitter_; }
    LayoutElement* layoutElement() const { return layoutElement_; }
    Canvas* ownCanvas() const { return canvas_; }
    CanvasGroup* canvasGroup() const { return group_; }
    RectMask2D* mask() const { return mask_; }
    void AttachBehaviour(UiBehaviour* behaviour);
    void DetachBehaviour(UiBehaviour* behaviour);
    /// Changes when anything may have put a layout group or fitter under an object or taken
    /// one away: a UI behaviour attached or detached, a RectTransform made or gone, a child
    /// given or taken anywhere.
    static uint64_t LayoutStructureVersion() { return structureVersion_ + GameObject::hierarchyVersion(); }
    /// Moves that version on by hand: the next layout pass walks everything (the benchmarks'
    /// reference).
    static void ForgetLayoutStructure() { ++structureVersion_; }

    /// Folds a move made directly on the Transform since the last write into `anchoredPosition`.
    void AbsorbTransformMove();
    /// Writes the position into the Transform after folding in any direct move of it (layout pass).
    void SyncTransform();
    /// The same, given the parent's rectangle.
    void SyncTransformIn(const Rect& parent);
    /// Layout needs of this object for the layout pass numbered `pass` (computed once per pass).
    const LayoutSizes& LayoutInput(uint32_t pass);

    RectTransform();
    ~RectTransform() override;
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    void Awake() override;
    void OnDestroy() override;

private:
    // A direct move of the Transform (or the layout's own write) is a change.
    void Changed(uint32_t) override { UiChanges::Note(); }
    friend class LayoutRebuilder;

    Vector2 EffectiveAnchoredPosition() const {
        if (!hasWritten_) return anchoredPosition;
        const Vector3 lp = transform()->localPosition();
        return anchoredPosition.get() + (Vector2{lp.x, lp.y} - written_);
    }
    const std::vector<RectTransform*>& RememberChildRects() const;
    static UiMatrix TurnedMatrix(const Quaternion& q, Vector3 s, Vector2 pos);

    Graphic* graphic_ = nullptr;
    LayoutGroup* layoutGroup_ = nullptr;
    ContentSizeFitter* fitter_ = nullptr;
    LayoutElement* layoutElement_ = nullptr;
    Canvas* canvas_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask2D* mask_ = nullptr;
    Vector2 written_{};
    bool hasWritten_ = false;
    LayoutSizes sizes_;
    uint32_t sizesPass_ = 0;
    // What the layout pass found: a group or fitter on this object or below it, for the
    // structure version noted (LayoutRebuilder).
    bool layoutBelow_ = true;
    uint64_t layoutBelowVersion_ = 0;
    // The lookups remembered for the structure version noted (parentRect, childRects).
    mutable RectTransform* parentRect_ = nullptr;
    mutable uint64_t parentVersion_ = 0;
    mutable std::vector<RectTransform*> childRects_;
    mutable uint64_t childVersion_ = 0;
    static inline uint64_t structureVersion_ = 1;

    static inline std::vector<Ref<RectTransform>> byObject_;
};

} // namespace engine
