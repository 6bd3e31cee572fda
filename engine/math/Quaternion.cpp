#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {
// AngleAxis about an axis already normalized.
Quaternion AboutUnitAxis(float degrees, Vector3 a) {
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}
} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) { return AboutUnitAxis(degrees, axis.normalized()); }

Quaternion Quaternion::Euler(Vector3 e) {
    // z first, then x, then y: q = qy * qx * qz.
    if (e.x == 0 && !std::signbit(e.x) && e.y == 0 && !std::signbit(e.y)) {
        // A turn about z alone (x and y exactly +0, as every flat turn writes them): the two
        // unturned factors and their product are the same numbers every time, so made once.
        static const Quaternion kUnturnedYX = AngleAxis(0, {0, 1, 0}) * AngleAxis(0, {1, 0, 0});
        static const Vector3 kZ = Vector3{0, 0, 1}.normalized();
        return kUnturnedYX * AboutUnitAxis(e.z, kZ);
    }
    Quaternion qx = AngleAxis(e.x, {1, 0, 0});
    Quaternion qy = AngleAxis(e.y, {0, 1, 0});
    Quaternion qz = AngleAxis(e.z, {0, 0, 1});
    return qy * qx * qz;
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair under 360 come from rounding; read them as 0.
    if (r > 359.9995f) r = 0;
    return r;
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float m12 = 2 * (q.y * q.z - q.w * q.x); // row 1, col 2
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        float m01 = 2 * (q.x * q.y - q.w * q.z);
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        // Looking straight up or down: fold the y turn into z.
        ey = 0;
        ez = std::atan2(-m01, m00);
    }
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

} // namespace engine
