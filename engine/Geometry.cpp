// Plane geometry of the design space.
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Measures distances, tests whether rectangles meet points, rectangles or circles, and prints the
// three types to streams. The tests refuse empty rectangles first and use comparisons that let
// touching edges count.
float Vec2::distance(Vec2 o) const { return std::hypot(x - o.x, y - o.y); }

bool Rect::containsPoint(Vec2 p) const {
    if (isEmpty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    if (isEmpty() || o.isEmpty()) return false;
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

bool Rect::intersectsCircle(Vec2 centre, float radius) const {
    if (isEmpty() || radius < 0.0f) return false;
    // Clamping the centre gives the rectangle's nearest point. For a centre at (13, 14) and a
    // rectangle from (0, 0) to (10, 10) the offset is (3, 4), so radius 5 just touches.
    const float nx = std::clamp(centre.x, minX(), maxX());
    const float ny = std::clamp(centre.y, minY(), maxY());
    const float dx = centre.x - nx;
    const float dy = centre.y - ny;
    return dx * dx + dy * dy <= radius * radius;
}

std::ostream& operator<<(std::ostream& os, Vec2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& os, Size s) { return os << s.width << " x " << s.height; }
std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << '[' << r.origin << ' ' << r.size << ']'; }

}  // namespace engine
