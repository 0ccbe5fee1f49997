/*
 * Converts colours to and from hex text and builds, combines, applies and inverts affine 4x4
 * matrices. Matrices are column-major: the element at row r and column c is m[c * 4 + r], so the
 * translation sits in m[12] to m[14]. The transform and inverse code never reads the bottom row,
 * so it suits affine matrices only, not projections.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Accepts 3, 6 or 8 digits with an optional leading #; another length or a bad digit gives white.
Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    int digits[8];
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return White();
    }
    // The digits 80 give 8 * 16 + 0 = 128, about 0.502.
    auto pair = [&](int i) { return (digits[i] * 16 + digits[i + 1]) / 255.0f; };
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as 88, and f becomes 255.
    auto single = [&](int i) { return (digits[i] * 17) / 255.0f; };
    switch (hex.size()) {
        case 3:
            return {single(0), single(1), single(2), 1};
        case 6:
            return {pair(0), pair(2), pair(4), 1};
        case 8:
            return {pair(0), pair(2), pair(4), pair(6)};
        default:
            return White();
    }
}

std::string Color::ToHex() const {
    auto byte = [](float v) {
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        // Adding a half rounds to nearest: 0.5 gives 128, written as 80.
        return static_cast<unsigned>(v * 255.0f + 0.5f);
    };
    // Room for #, eight digits and the terminating null.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return text;
}

Mat4 Mat4::TRS(Vec3 t, float rotationZDegrees, Vec3 s) {
    const float rad = rotationZDegrees * kDegToRad;
    const float c = std::cos(rad), sn = std::sin(rad);
    Mat4 r;
    // Scale applies first, then rotation, then translation. At 90 degrees with x scale 2, the
    // point (1, 0) goes to (0, 2) before t is added.
    r.m[0] = c * s.x;
    r.m[1] = sn * s.x;
    r.m[4] = -sn * s.y;
    r.m[5] = c * s.y;
    r.m[10] = s.z;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Row of this matrix times column of o, so the product applies o first.
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::AffineInverse() const {
    // Inverse of the linear 3x3 part by cofactors, then the translation.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Mat4 r;
    // The limit is on the volume factor: a uniform scale of 1e-6 gives about 1e-18 and is
    // inverted, while 1e-7 gives about 1e-21 and counts as collapsed.
    if (std::fabs(det) < 1e-20f) {
        // A zero scale collapses the space; map everything to the origin of the node.
        for (float& v : r.m) v = 0;
        r.m[15] = 1;
        return r;
    }
    const float inv = 1.0f / det;
    // Cofactors go in transposed: B belongs to row 0, column 1 and lands in row 1, column 0.
    r.m[0] = A * inv;
    r.m[1] = B * inv;
    r.m[2] = C * inv;
    r.m[4] = -(b * i - c * h) * inv;
    r.m[5] = (a * i - c * g) * inv;
    r.m[6] = -(a * h - b * g) * inv;
    r.m[8] = (b * f - c * e) * inv;
    r.m[9] = -(a * f - c * d) * inv;
    r.m[10] = (a * e - b * d) * inv;
    // The offset must pass through the inverted linear part before it is negated. Scale 2 with
    // offset 10 takes 3 to 16; the inverse has scale 0.5 and offset -5, taking 16 back to 3.
    const Vec3 t = r.TransformVector({m[12], m[13], m[14]});
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

}  // namespace engine
