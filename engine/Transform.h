// Affine maps of the plane, used for the node-to-parent and world transforms.
#pragma once

#include <optional>
#include <ostream>

#include "engine/Geometry.h"

namespace engine {

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr bool operator==(const Transform&) const = default;

    /// The map that changes nothing.
    static constexpr Transform identity() { return {}; }
    /// A shift by (x, y).
    static constexpr Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    /// A scale along x and along y.
    static constexpr Transform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// A turn by `degrees`, positive clockwise (y up). Quarter turns are exact.
    static Transform rotation(float degrees);
    /// Skews by angles in degrees along x and along y.
    static Transform skew(float degreesX, float degreesY);

    /// The map that applies `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The axis-aligned box around the image of `r`.
    Rect apply(const Rect& r) const;
    /// The inverse map; none when the map squashes the plane (a zero scale, say).
    std::optional<Transform> inverse() const;
};

std::ostream& operator<<(std::ostream& os, const Transform& t);

}  // namespace engine
