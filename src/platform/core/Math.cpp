/*
 * Builds and combines rotations as unit quaternions, bakes translation, rotation and scale into
 * one matrix, and inverts such matrices so that points can be mapped back. In both products the
 * right operand acts first. Angles come in and go out in degrees and are radians only around the
 * trigonometric calls.
 */
#include "platform/core/Math.h"

namespace sea {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about z gives h = 45 degrees, so z and w both
    // come out near 0.7071.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
    // Applied in the order z, x, y: q = qy * qx * qz.
    Quat qx = AxisAngle({1, 0, 0}, d.x), qy = AxisAngle({0, 1, 0}, d.y), qz = AxisAngle({0, 0, 1}, d.z);
    return (qy * qx) * qz;
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * q^-1 written as two cross products, which holds only for a quaternion of length
// 1.
Vec3 Quat::Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float sx = 2.0f * (w * x - y * z);
    // Rounding can push sx slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x near 90 or -90 degrees, y and z turn about the same axis and only their combination
    // can be recovered. z is set to 0 and y takes the whole turn: Euler(90, 30, 10) reads back as
    // about (90, 20, 0).
    if (std::fabs(sx) > 0.99999f) {
        ex = std::asin(sx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    } else {
        ex = std::asin(sx);
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {WrapAngle(ex * kRad2Deg), WrapAngle(ey * kRad2Deg), WrapAngle(ez * kRad2Deg)};
}

float Quat::Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat Quat::Slerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Flipping b when the dot product is negative takes the shorter arc.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal rotations sin(th) approaches 0, so a normalized linear blend avoids
    // dividing by it.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Mat4 Mat4::TRS(Vec3 t, const Quat& q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is a rotated axis times one scale component, so a point is scaled, then rotated,
    // then translated.
    r.m[0] = (1 - 2 * (yy + zz)) * s.x; r.m[1] = 2 * (xy + wz) * s.x;       r.m[2] = 2 * (xz - wy) * s.x;
    r.m[4] = 2 * (xy - wz) * s.y;       r.m[5] = (1 - 2 * (xx + zz)) * s.y; r.m[6] = 2 * (yz + wx) * s.y;
    r.m[8] = 2 * (xz + wy) * s.z;       r.m[9] = 2 * (yz - wx) * s.z;       r.m[10] = (1 - 2 * (xx + yy)) * s.z;
    r.m[3] = r.m[7] = r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += at(rr, k) * o.at(k, c);
            r.at(rr, c) = v;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::AffineInverse() const {
    // Linear part A (3x3), translation t. Inverse: A^-1, -A^-1 t.
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    float inv[3][3];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (std::fabs(det) > 1e-12f) {
        inv[0][0] = (e * i - f * h) / det; inv[0][1] = (c * h - b * i) / det; inv[0][2] = (b * f - c * e) / det;
        inv[1][0] = (f * g - d * i) / det; inv[1][1] = (a * i - c * g) / det; inv[1][2] = (c * d - a * f) / det;
        inv[2][0] = (d * h - e * g) / det; inv[2][1] = (b * g - a * h) / det; inv[2][2] = (a * e - b * d) / det;
    } else {
        // Degenerate (for example a z scale of 0): invert the xy block, drop z.
        const float det2 = a * e - b * d;
        // When the xy block is singular as well, these zeros stay and each point maps to the
        // origin. With scale (2, 2, 0) and translation (10, 0, 5), det2 is 4 and (14, 6, 5) maps
        // back to (2, 3, 0).
        for (auto& row : inv) row[0] = row[1] = row[2] = 0;
        if (std::fabs(det2) > 1e-12f) {
            inv[0][0] = e / det2; inv[0][1] = -b / det2;
            inv[1][0] = -d / det2; inv[1][1] = a / det2;
        }
    }
    Mat4 r;
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 3; ++cc) r.at(rr, cc) = inv[rr][cc];
    const Vec3 t = Translation();
    for (int rr = 0; rr < 3; ++rr) r.at(rr, 3) = -(inv[rr][0] * t.x + inv[rr][1] * t.y + inv[rr][2] * t.z);
    r.at(3, 0) = r.at(3, 1) = r.at(3, 2) = 0;
    r.at(3, 3) = 1;
    return r;
}

float WrapAngle(float a) {
    float r = std::fmod(a, 360.0f);
    // fmod keeps the sign, so -30 becomes 330. A tiny negative can round up to exactly 360 here,
    // which the next check turns into 0.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float a, float b) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
    float d = WrapAngle(b - a);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace sea
