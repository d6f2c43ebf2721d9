#pragma once
// The arithmetic a tween needs on the value types it animates: float, Vec2, Vec3, Color and
// Quat. Mix is exact at both ends (t = 0 gives a, t = 1 gives b), so end values land exactly.
#include "platform/core/Math.h"

namespace sea::tweenvalue {

inline float Mix(float a, float b, float t) { return a * (1.0f - t) + b * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
inline Color Mix(const Color& a, const Color& b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
/// Spherical interpolation; exact at 0 and 1 and able to overshoot for back or elastic easings.
Quat Mix(const Quat& a, const Quat& b, float t);

/// a followed by a change d (for Quat: d applied in a's own frame).
inline float Add(float a, float d) { return a + d; }
inline Vec2 Add(Vec2 a, Vec2 d) { return a + d; }
inline Vec3 Add(Vec3 a, Vec3 d) { return a + d; }
inline Color Add(const Color& a, const Color& d) { return {a.r + d.r, a.g + d.g, a.b + d.b, a.a + d.a}; }
inline Quat Add(const Quat& a, const Quat& d) { return (a * d).Normalized(); }

/// The change from a to b, so that Add(a, Delta(a, b)) == b.
inline float Delta(float a, float b) { return b - a; }
inline Vec2 Delta(Vec2 a, Vec2 b) { return b - a; }
inline Vec3 Delta(Vec3 a, Vec3 b) { return b - a; }
inline Color Delta(const Color& a, const Color& b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
inline Quat Delta(const Quat& a, const Quat& b) { return (a.Inverse() * b).Normalized(); }

/// A change applied n times.
inline float Repeat(float d, int n) { return d * float(n); }
inline Vec2 Repeat(Vec2 d, int n) { return d * float(n); }
inline Vec3 Repeat(Vec3 d, int n) { return d * float(n); }
inline Color Repeat(const Color& d, int n) { float k = float(n); return {d.r * k, d.g * k, d.b * k, d.a * k}; }
Quat Repeat(const Quat& d, int n);

/// Moves each Euler angle of `end` within 180 degrees of `start` (the shorter way round).
inline float Shortest(float start, float end) { return start + DeltaAngle(start, end); }
inline Vec3 Shortest(Vec3 start, Vec3 end) {
    return {Shortest(start.x, end.x), Shortest(start.y, end.y), Shortest(start.z, end.z)};
}

}  // namespace sea::tweenvalue
