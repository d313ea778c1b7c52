// Affine maps of the plane.
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Sine and cosine with quarter turns exact, so a block turned by 90 degrees keeps an exact box.
void sinCos(float degrees, float& s, float& co) {
    // fmod is exact and keeps the sign: 450 becomes 90, and -90 stays -90.
    const float turn = std::fmod(degrees, 360.0f);
    const float quarters = turn / 90.0f;
    if (quarters == std::floor(quarters)) {
        static constexpr float sines[] = {0, 1, 0, -1};
        // The added 4 brings negative quarters into 0 to 3: -90 degrees gives -1, then 3, so the
        // sine is -1 and the cosine, one entry further round, is 0.
        const int q = (static_cast<int>(quarters) % 4 + 4) % 4;
        s = sines[q];
        co = sines[(q + 1) % 4];
        return;
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(radians));
    co = static_cast<float>(std::cos(radians));
}

}  // namespace

Transform Transform::rotation(float degrees) {
    float s = 0, co = 1;
    sinCos(degrees, s, co);
    // Clockwise in a y-up plane: (1, 0) goes to (cos, -sin).
    return {co, -s, s, co, 0, 0};
}

// The x angle moves x in proportion to y: with degreesX 45 and degreesY 0, (0, 1) goes to about
// (1, 1). Near 90 degrees the tangent grows without useful bound.
Transform Transform::skew(float degreesX, float degreesY) {
    const double k = std::numbers::pi / 180.0;
    return {1, static_cast<float>(std::tan(degreesY * k)), static_cast<float>(std::tan(degreesX * k)), 1, 0, 0};
}

// The product applies m first, then this map. A move by 10 times a scale by 2 takes x = 1 to 12;
// the other order gives 22.
Transform Transform::operator*(const Transform& m) const {
    return {a * m.a + c * m.b,        b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d,        a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

// The upright box around the four mapped corners, so a turned rectangle usually gets a larger one:
// a 2 by 2 square turned 45 degrees gives sides of about 2.83.
Rect Transform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                       apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

std::optional<Transform> Transform::inverse() const {
    const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    // A zero determinant means the plane is flattened, as by a scale of 0 in x, and cannot be
    // mapped back.
    if (det == 0.0 || !std::isfinite(det)) return std::nullopt;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives 0.5 and -5,
    // taking 12 back to 1.
    const double itx = -(ia * tx + ic * ty), ity = -(ib * tx + id * ty);
    return Transform{static_cast<float>(ia), static_cast<float>(ib),  static_cast<float>(ic),
                     static_cast<float>(id), static_cast<float>(itx), static_cast<float>(ity)};
}

std::ostream& operator<<(std::ostream& os, const Transform& t) {
    return os << '[' << t.a << ' ' << t.b << ' ' << t.c << ' ' << t.d << ' ' << t.tx << ' ' << t.ty << ']';
}

}  // namespace engine
