/*
 * Derives world position, rotation, scale and map from the chain of parents and keeps them until
 * something they depend on changes. Reading a value stores it, and Cached flags the chain upwards
 * so a later change knows how far down it must go. Setters turn world values into local ones; when
 * the bits differ, WorldMoved or WorldChanged drops what no longer holds here and below. The rest
 * walks or rearranges the hierarchy, which GameObject holds.
 */
#include "engine/core/Transform.h"

#include "engine/core/ChangeWatch.h"
#include "engine/core/GameObject.h"
#include "engine/math/SameBits.h"

#include <string_view>

namespace engine {

// Scales, turns, then moves, and hands the result up to the root. With scale 2, no rotation and
// place (5,0,0), local (1,0,0) becomes (7,0,0) for the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    Vector3 v = localRotation_.inverse() * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    // A zero scale flattens its axis and has no inverse; that coordinate comes back as 0 instead
    // of infinity or NaN.
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::WorldChanged() {
    ++worldVersion_;
    if (watch_) watch_->Changed(watchKey_);
    if (drawingWatch_) drawingWatch_->Changed(drawingWatchKey_);
    // Cached flags the whole chain above a kept value, so an unset flag means nothing here or
    // below holds one and the walk can end.
    if (!cachedBelow_) return;
    valid_ = 0;
    cachedBelow_ = false;
    placedBelow_ = false;
    for (const auto& kid : gameObject_->children()) kid->transform().WorldChanged();
}

void Transform::WorldMoved() {
    ++worldVersion_;
    if (watch_) watch_->Changed(watchKey_);
    if (drawingWatch_) drawingWatch_->Changed(drawingWatchKey_);
    if (!placedBelow_) return;
    // Turns and scales do not depend on places: those kept, and the map's columns, hold.
    if (valid_ & kMatrix) valid_ |= kColumns;
    // With all four values kept, valid_ goes from 15 to 31 above and to 22 here: rotation, scale
    // and columns stay. cachedBelow_ is left set because of them, so a later WorldChanged still
    // reaches them.
    valid_ &= static_cast<uint8_t>(~(kPosition | kMatrix));
    placedBelow_ = false;
    for (const auto& kid : gameObject_->children()) kid->transform().WorldMoved();
}

void Transform::Cached(uint8_t what) const {
    valid_ |= what;
    // Stops at the first flagged transform, since those above it are flagged already; clearing a
    // flag also clears it in the children, which keeps that true.
    for (const Transform* t = this; t && !t->cachedBelow_; t = t->parent()) t->cachedBelow_ = true;
    if (what & (kPosition | kMatrix)) {
        for (const Transform* t = this; t && !t->placedBelow_; t = t->parent()) t->placedBelow_ = true;
    }
}

Vector3 Transform::position() const {
    if (valid_ & kPosition) return position_;
    const Transform* up = parent();
    position_ = up ? up->TransformPoint(localPosition_) : localPosition_;
    Cached(kPosition);
    return position_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    AssignPlace(up ? up->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (valid_ & kRotation) return rotation_;
    const Transform* up = parent();
    rotation_ = up ? (up->rotation() * localRotation_).normalized() : localRotation_;
    Cached(kRotation);
    return rotation_;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    Assign(localRotation_, up ? (up->rotation().inverse() * world).normalized() : world.normalized());
}

Vector3 Transform::lossyScale() const {
    if (valid_ & kScale) return lossyScale_;
    const Transform* up = parent();
    lossyScale_ = up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
    Cached(kScale);
    return lossyScale_;
}

namespace {
// Affine3::Of, short for the unturned rotation (exactly +0, +0, +0, 1) most levels have: the
// same numbers, signs of zero included, as the whole formula gives for it.
Affine3 LocalMap(Vector3 position, Quaternion rotation, Vector3 scale) {
    static constexpr Quaternion kUnturned{};
    if (!SameBits(rotation, kUnturned)) return Affine3::Of(position, rotation, scale);
    // The zeros are written as products so they take the scale's sign: a scale.x of -2 gives -0,
    // as the whole formula does.
    return {Vector3{scale.x, 0.0f * scale.x, 0.0f * scale.x}, Vector3{0.0f * scale.y, scale.y, 0.0f * scale.y},
            Vector3{0.0f * scale.z, 0.0f * scale.z, scale.z}, position};
}
} // namespace

const Affine3& Transform::localToWorld() const {
    if (valid_ & kMatrix) return localToWorld_;
    const Transform* up = parent();
    if (valid_ & kColumns) {
        // Only places moved since the map was worked out: its translation is worked out as
        // the whole map's is (the local map's translation is the local position).
        localToWorld_.t = up ? up->localToWorld().Apply(localPosition_) : localPosition_;
    } else {
        const Affine3 local = LocalMap(localPosition_, localRotation_, localScale_);
        localToWorld_ = up ? up->localToWorld().Then(local) : local;
    }
    Cached(kMatrix);
    return localToWorld_;
}

void Transform::RotateZ(float degrees) {
    // Multiplying from the left turns about the world axis; from the right it would be the local
    // one.
    SetRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}) * rotation());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    // Read before Reparent, since afterwards these would be derived from the new chain.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    gameObject_->Reparent(newParent ? newParent->gameObject_ : nullptr);
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const Transform* up = parent();
        Vector3 ps = up ? up->lossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        // A world scale of 6 under a parent scale of 2 gives local 3; where the parent's is 0, the
        // local scale becomes 0.
        Assign(localScale_, Vector3{safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)});
    }
}

std::size_t Transform::childCount() const { return gameObject_->children().size(); }

Transform* Transform::GetChild(std::size_t index) const {
    const auto& kids = gameObject_->children();
    return index < kids.size() ? &kids[index]->transform() : nullptr;
}

Transform* Transform::Find(const char* path) const {
    std::string_view rest(path);
    const Transform* at = this;
    // An empty path gives this transform itself, and "a/" finds the same as "a". Among children of
    // one name the first is taken, without trying the others if the rest of the path fails.
    while (!rest.empty()) {
        std::size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& kid : at->gameObject_->children()) {
            if (kid->name() == part) {
                next = &kid->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

std::size_t Transform::GetSiblingIndex() const { return gameObject_->SiblingIndex(); }
void Transform::SetSiblingIndex(std::size_t index) { gameObject_->MoveToSiblingIndex(index); }
void Transform::SetAsLastSibling() { gameObject_->MoveToSiblingIndex(static_cast<std::size_t>(-1)); }

// A transform counts as its own child here, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

} // namespace engine
