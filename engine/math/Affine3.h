#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A 3D affine map as three columns and a translation: a point `p` goes to
/// c0·p.x + c1·p.y + c2·p.z + t. Composing these once per level of a hierarchy is much
/// cheaper than turning points through every parent.
struct Affine3 {
    Vector3 c0{1, 0, 0};
    Vector3 c1{0, 1, 0};
    Vector3 c2{0, 0, 1};
    Vector3 t{};

    Vector3 Linear(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    Vector3 Apply(Vector3 p) const { return Linear(p) + t; }
    /// This map after `inner` (inner first).
    Affine3 Then(const Affine3& inner) const {
        return {Linear(inner.c0), Linear(inner.c1), Linear(inner.c2), Apply(inner.t)};
    }

    /// Scale, then rotation, then translation: the map of a transform's local values.
    static Affine3 Of(Vector3 position, Quaternion rotation, Vector3 scale) {
        const Quaternion& q = rotation;
        const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        return {Vector3{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)} * scale.x,
                Vector3{2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)} * scale.y,
                Vector3{2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)} * scale.z, position};
    }
};

} // namespace engine
