/*
 * Gives placement and UI code a common arithmetic that works on plain values and allocates
 * nothing. A Quat becomes part of a matrix through Mat4::TRS, and the matrix then maps Vec3
 * points. Default values are neutral: zero vectors, the identity rotation and matrix, and opaque
 * white. Angles in the function interfaces are in degrees.
 */
#pragma once
// Small value types shared by the whole engine layer: vectors, quaternions, affine
// matrices and colours, all in 32-bit floats.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sea {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison without a tolerance, so values reached by different arithmetic may compare
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    // A length of 1e-12 or less yields the zero vector instead of a division by zero, so callers
    // cannot count on a result of length 1.
    Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec2{}; }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z component of the 3D cross product. Its sign tells the turn from a to b: (1, 0) with
    // (0, 1) gives 1, swapped gives -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped; outside 0..1 it extrapolates.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
    // Not explicit, so a Vec2 converts silently to a Vec3 with z = 0.
    constexpr Vec3(Vec2 v, float az = 0) : x(v.x), y(v.y), z(az) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Component by component, as needed for combining scales; Dot gives the scalar product.
    constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec3{}; }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y is z, and swapping the arguments flips the sign.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

/// Unit quaternion. Euler angles are in degrees, applied z, then x, then y (as scene data
/// written for the original engine expects).
struct Quat {
    // The default is no rotation, while four zeros would not be a rotation at all. Brace
    // initialization takes w last.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;
    static Quat AxisAngle(Vec3 axis, float degrees);
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    /// Euler angles in degrees, each in [0, 360).
    Vec3 ToEuler() const;
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    // The conjugate, which is the inverse only at length 1; normalize first if the length may have
    // drifted.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    static float Angle(const Quat& a, const Quat& b);
    static Quat Slerp(const Quat& a, const Quat& b, float t);
};

/// Column-major 4x4 affine matrix: m[col*4 + row].
struct Mat4 {
    // The identity. Elements 12 to 14 hold the translation; 3, 7, 11 and 15 form the bottom row 0,
    // 0, 0, 1.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    /// Inverse of an affine matrix. A singular linear part (a scale of 0 on one axis) is
    /// inverted on the axes that remain, so that points in the plane still map back.
    Mat4 AffineInverse() const;
    // The row comes first here although storage runs by columns: at(1, 3) is m[13], the y
    // translation.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Multiplying tints: opaque white leaves the other colour unchanged. Nothing is clamped to
    // 0..1.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(const Color& p, const Color& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBBAA.
    static constexpr Color Hex(uint32_t rgba) {
        // 0xFF8000FF gives r = 1, g = 128 / 255 (about 0.5), b = 0 and a = 1.
        return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f, ((rgba >> 8) & 255) / 255.0f,
                (rgba & 255) / 255.0f};
    }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // min corner and size
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so two rectangles that touch both contain a point on the
    // shared edge. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
/// Shortest signed difference b - a in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
/// a mod 360 into [0, 360).
float WrapAngle(float a);

}  // namespace sea
