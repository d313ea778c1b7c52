// One touch as listeners see it: where it is now, where it was and where it started, in design space.
#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The phases of a touch as the host reports them.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A touch in progress. Locations are design-space points (y up), the same as world space of the
/// running scene.
class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}

    /// The host's identifier of the finger.
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    /// The location before the latest move (the start location until the first move).
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    /// The change of the latest move.
    Vec2 getDelta() const { return location_ - previous_; }

    /// Records a new location.
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
