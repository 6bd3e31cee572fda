#pragma once

#include "engine/math/Affine3.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class ChangeWatch;
class GameObject;

/// Position, rotation and scale of a scene object, relative to its parent. World values are
/// derived from the chain of parents when first read and kept until this transform or one
/// above it changes (its local values, or its parent), so a column of fish that does not move
/// costs nothing to draw again. Positions are metres (UI: reference pixels), rotations Euler
/// degrees, scale factors.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { AssignPlace(p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q.normalized()); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { Assign(localRotation_, Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, s); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    /// The product of the scales up the chain (exact while parents are not rotated about x or y).
    Vector3 lossyScale() const;

    /// The map from this transform's local space to world space (scale, rotation and
    /// translation of every level composed).
    const Affine3& localToWorld() const;
    /// Rises whenever this transform's world values may have changed (its own local values,
    /// a parent's, or its parent itself) once they have been read since their last change: a
    /// move above it counts once its place (position or map) has been read; for caches of
    /// things computed from them.
    uint32_t worldVersion() const { return worldVersion_; }
    /// The world values of this transform and everything below it no longer hold (its parent
    /// changed). Setting local values does this by itself.
    void WorldChanged();
    /// Scene plumbing: the transform of the parent object, kept by GameObject.
    void SetParentLink(Transform* parent) { parent_ = parent; }
    /// Tells `watch` (with `key`) whenever this transform's world values may have changed: at
    /// every change of its own local values or its parent, and at a change above it while its
    /// world values are kept here (read since its last change; for a move above it, its
    /// position or map). nullptr stops the telling.
    void Watch(ChangeWatch* watch, uint32_t key = 0) {
        watch_ = watch;
        watchKey_ = key;
    }
    ChangeWatch* watch() const { return watch_; }
    /// A second watch, told exactly as the one above, for the drawing side (the renderers'
    /// kept world boxes); the two are independent.
    void WatchDrawing(ChangeWatch* watch, uint32_t key = 0) {
        drawingWatch_ = watch;
        drawingWatchKey_ = key;
    }
    ChangeWatch* drawingWatch() const { return drawingWatch_; }
    uint32_t drawingWatchKey() const { return drawingWatchKey_; }

    /// Point from this transform's local space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    /// Turns about the world z axis by `degrees`.
    void RotateZ(float degrees);

    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept,
    /// otherwise the local values are. nullptr makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform* GetChild(std::size_t index) const;
    /// A direct child by object name, or nullptr. "a/b" walks down the hierarchy.
    Transform* Find(const char* path) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;

private:
    // kColumns: the map's columns hold while its translation does not (only places moved).
    enum : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kMatrix = 8, kColumns = 16 };
    void AssignPlace(const Vector3& value) {
        const bool same = SameBits(localPosition_, value);
        localPosition_ = value;
        if (!same) WorldMoved();
    }
    // The place changed, and with it every place below; turns and scales hold.
    void WorldMoved();
    template <class T> void Assign(T& field, const T& value) {
        // Writing what is there already (a layout or a canvas every frame) keeps the caches;
        // compared bit for bit, so even the sign of a zero that changes counts.
        const bool same = SameBits(field, value);
        field = value;
        if (!same) WorldChanged();
    }
    // Marks `what` as computed here and, up the chain, that something below holds values.
    void Cached(uint8_t what) const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // Derived world values; `valid_` says which hold. `cachedBelow_` is set when this
    // transform or one below it holds any, so a change stops where nothing is kept;
    // `placedBelow_` likewise for a position or a whole map, where a move stops.
    mutable Vector3 position_{};
    mutable Quaternion rotation_{};
    mutable Vector3 lossyScale_{1, 1, 1};
    mutable Affine3 localToWorld_{};
    mutable uint8_t valid_ = 0;
    mutable bool cachedBelow_ = false;
    mutable bool placedBelow_ = false;
    uint32_t worldVersion_ = 0;
    uint32_t watchKey_ = 0;
    ChangeWatch* watch_ = nullptr;
    ChangeWatch* drawingWatch_ = nullptr;
    uint32_t drawingWatchKey_ = 0;
};

} // namespace engine
