/*
 * Supplies the small float value types that the scene tree computes with: two- and three-part
 * vectors, an RGBA colour and a 4x4 affine matrix. Default construction gives a neutral value:
 * zero vectors, opaque white, the identity matrix. The vector operators return new values and the
 * compound forms are built on them, so the arithmetic is written once per type.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact comparison with no tolerance: results that differ by one rounding step are unequal,
    // and a vector holding a NaN is unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // A length of 1e-12 or less gives the zero vector, so a zero input yields no NaN. {3, 4} has
    // length 5 and gives {0.6, 0.8}.
    Vec2 Normalized() const {
        const float len = Length();
        return len > 1e-12f ? *this / len : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 does not silently turn into a Vec3 with a z nobody chose. xy() goes the
    // other way and drops z.
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        const float len = Length();
        return len > 1e-12f ? *this / len : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate. From x = 2 to x = 6, t = 0.25 gives
    // 3 and t = 1.5 gives 8.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Component-wise product (scales).
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    // "#rgb", "#rrggbb" or "#rrggbbaa" (the '#' is optional); anything else reads as opaque white.
    static Color FromHex(std::string_view hex);
    // "#rrggbbaa", lower case.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Affine transform in column-major 4x4 form; nodes only rotate about z, but parents' scales
// can still shear a child, so the inverse is a general affine inverse.
struct Mat4 {
    // The element at (row, column) is m[column * 4 + row], which puts the translation in m[12] to
    // m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    // Translate * rotate about z (degrees) * scale.
    static Mat4 TRS(Vec3 translation, float rotationZDegrees, Vec3 scale);
    // Order matters: in a * b, b is applied to a point first. Node::localToWorldMatrix relies on
    // this when it puts the parent on the left.
    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 TransformVector(Vec3 v) const;
    Mat4 AffineInverse() const;
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace engine
