// The car's route over a finished road, apart from the nodes: the waypoints and headings each piece
// gives, the legs and their times, and when each piece lights up. Free functions over a small model
// of the road (each piece's type, box and position, in road order); every board that drives a car,
// swipe or tap, feeds it from its blocks and turns the legs into the car's steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
class TimedAction;
}  // namespace engine
class Block;

/// One piece of a finished road as the route reads it.
struct RoutePiece {
    int32_t type = 0;
    engine::Rect box;       ///< its bounding box, in its parent's space
    engine::Vec2 position;  ///< its position, in its parent's space
    bool isStart = false;   ///< the board's start piece (the other end piece is the finish)

    bool operator==(const RoutePiece&) const = default;
};

/// A point the car drives to and the heading that belongs to it (degrees clockwise, 0 up).
struct Waypoint {
    engine::Vec2 point;
    float heading = 0.0f;

    bool operator==(const Waypoint&) const = default;
};

/// One step of the drive: a move to `to` lasting `duration` seconds, then an instant turn to
/// `heading`.
struct RouteLeg {
    engine::Vec2 to;
    float duration = 0.0f;
    float heading = 0.0f;

    bool operator==(const RouteLeg&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Waypoint& waypoint);
std::ostream& operator<<(std::ostream& out, const RouteLeg& leg);

/// A piece's waypoints from its bounding box `box`: the box's centre for a curve (10005 to 10008),
/// else the centre raised by 16; the edges' midpoints raised by 16. The 16 is in design units,
/// whatever the block's scale.
engine::Vec2 getPositionUsingBoundingBox(int32_t type, const engine::Rect& box);
engine::Vec2 getRightPosition(const engine::Rect& box);
engine::Vec2 getLeftPosition(const engine::Rect& box);
engine::Vec2 getBottomPosition(const engine::Rect& box);
engine::Vec2 getTopPosition(const engine::Rect& box);
/// The same for a block, from its bounding box in its parent's space.
engine::Vec2 getPositionUsingBoundingBox(const Block* block);
engine::Vec2 getRightPosition(const engine::Node* block);
engine::Vec2 getLeftPosition(const engine::Node* block);
engine::Vec2 getBottomPosition(const engine::Node* block);
engine::Vec2 getTopPosition(const engine::Node* block);

/// Seconds the car takes from `from` to `to`: their distance x 0.002 (500 units a second), the
/// product taken in double precision.
float getDurationUsingPoints(engine::Vec2 from, engine::Vec2 to);

/// The waypoints of a road, start first and finish last, each piece compared with the one before it
/// for the side it is entered from: one for an end piece (its centre and its heading: the start's
/// out, the finish's in), one for a straight (a horizontal piece's entry edge, a vertical piece's
/// exit edge), two for a curve (a corner point, then its exit edge); none for any other type.
std::vector<Waypoint> routeWaypoints(const std::vector<RoutePiece>& road);
/// One leg per waypoint, the first from `carPosition`. Each leg ends turned toward the next leg:
/// the first to its own heading, the others to the next waypoint's, the last to its own.
std::vector<RouteLeg> routeLegs(engine::Vec2 carPosition, const std::vector<Waypoint>& waypoints);
/// When each piece of the road lights up after the road is done, in seconds: 0.2 for the first
/// piece that started grey, 0.3 more for each further one; none for the others (blanks, fixed
/// blocks, the end pieces).
std::vector<std::optional<float>> highlightDelays(const std::vector<RoutePiece>& road);

/// The car's steps in order, each held by one reference for as long as the list holds it: a route
/// built when the road is done outlives the frame's release pool until the drive runs it.
class RouteSteps {
public:
    RouteSteps() = default;
    /// Takes one reference on each step.
    explicit RouteSteps(std::vector<engine::TimedAction*> steps);
    RouteSteps(const RouteSteps& other);
    RouteSteps(RouteSteps&& other) noexcept;
    RouteSteps& operator=(RouteSteps other) noexcept;
    ~RouteSteps();

    /// Appends a step, taking one reference on it.
    void append(engine::TimedAction* step);
    std::size_t size() const { return steps_.size(); }
    bool empty() const { return steps_.empty(); }
    engine::TimedAction* operator[](std::size_t i) const { return steps_[i]; }
    /// The steps, in order; the list keeps its references.
    const std::vector<engine::TimedAction*>& list() const { return steps_; }

private:
    std::vector<engine::TimedAction*> steps_;
};

/// The blocks of `tags` among `blockLayer`'s children, in order; a tag with no block there is left
/// out.
std::vector<Block*> roadBlocksOf(const engine::Node& blockLayer, const std::vector<int32_t>& tags);
/// The road of `blocks` as the route reads it, `startBlock` marked. A block that shakes counts where
/// its shake ends, as the walk counts it, so a route built mid-shake follows the cells.
std::vector<RoutePiece> roadPiecesOf(const std::vector<Block*>& blocks, const Block* startBlock);
/// The car's steps for the legs, each a move and an instant turn.
RouteSteps routeSteps(const std::vector<RouteLeg>& legs);
