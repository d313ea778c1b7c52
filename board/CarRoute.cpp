// The car's route: waypoints by piece, legs and their times, the road's light-up times.
#include "board/CarRoute.h"

#include <utility>

#include "board/BlockMotion.h"
#include "board/GridRules.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "shell/Block.h"
#include "shell/BlockType.h"

namespace {

// Above the centre line, where the car's body sits on a straight's road; unscaled on every board,
// which the waypoints of every size rely on.
constexpr float kRoadRaise = 16.0f;
// How far a curve's corner point lies from the piece's centre.
constexpr float kCorner = 20.0f;

// This is a speed of 500 units per second: a leg of 100 units takes 0.2 s.
constexpr double kSecondsPerUnit = 0.002;

// Relies on the curve types being numbered in one run from CURVE_L_B to CURVE_R_B. A curve type
// outside that run would be given the raise meant for straights.
bool isCurve(int32_t type) { return type >= CURVE_L_B && type <= CURVE_R_B; }

/// The car leaves the start through its opening.
float startHeading(int32_t type) {
    // Headings are degrees clockwise from up: 0 up, 90 right, 180 down, 270 left.
    switch (type) {
        case SCREWED_B: return 180.0f;
        case SCREWED_R: return 90.0f;
        case SCREWED_T: return 0.0f;
        default: return 270.0f;  // SCREWED_L
    }
}

/// The car enters the finish through its opening.
float finishHeading(int32_t type) {
    // Each value is the start's heading turned by 180 degrees: through an opening on the right the
    // car drives in leftward, at 270.
    switch (type) {
        case SCREWED_B: return 0.0f;
        case SCREWED_R: return 270.0f;
        case SCREWED_T: return 180.0f;
        default: return 90.0f;  // SCREWED_L
    }
}

// Adds the waypoints of piece `b`; `p` is the piece before it and tells from which side the car
// comes. Ends and straights add one waypoint, curves two. The positions compared are the pieces'
// places, not the car's.
void appendPiece(std::vector<Waypoint>& out, const RoutePiece& b, const RoutePiece& p) {
    const engine::Rect& box = b.box;
    const engine::Vec2 centre = getPositionUsingBoundingBox(b.type, box);
    // A curve is driven as two straight legs, first to a point near the bend and then to the exit
    // edge. For CURVE_L_B in a box from (0, 0) to (100, 100), entered from the left, the centre is
    // (50, 50), the corner (30, 50) at heading 90 and the exit (50, 16) at heading 180.
    auto curve = [&](engine::Vec2 corner, float cornerHeading, engine::Vec2 exit, float exitHeading) {
        out.push_back({centre + corner, cornerHeading});
        out.push_back({exit, exitHeading});
    };
    switch (b.type) {
        case SCREWED_B:
        case SCREWED_R:
        case SCREWED_T:
        case SCREWED_L:
            // The same piece type serves as start and finish, so only isStart decides whether the
            // heading points out of the opening or into it.
            out.push_back({centre, b.isStart ? startHeading(b.type) : finishHeading(b.type)});
            break;
        case HORIZONTAL_BLOCK:
            if (p.position.x <= b.position.x)
                out.push_back({getLeftPosition(box), 90.0f});
            else
                out.push_back({getRightPosition(box), 270.0f});
            break;
        case VERTICAL_BLOCK:
            if (p.position.y <= b.position.y)
                out.push_back({getTopPosition(box), 0.0f});
            else
                out.push_back({getBottomPosition(box), 180.0f});
            break;
        case CURVE_L_B:
            if (p.position.x < b.position.x)
                curve({-kCorner, 0}, 90.0f, getBottomPosition(box), 180.0f);
            else
                curve({-kCorner, -kCorner}, 0.0f, getLeftPosition(box), 270.0f);
            break;
        case CURVE_R_B:
            if (p.position.x > b.position.x)
                curve({kCorner, 0}, 270.0f, getBottomPosition(box), 180.0f);
            else
                curve({kCorner, 0}, 0.0f, getRightPosition(box), 90.0f);
            break;
        case CURVE_L_T:
            if (p.position.y > b.position.y)
                curve({-kCorner, kCorner}, 180.0f, getLeftPosition(box), 270.0f);
            else
                curve({-kCorner, kCorner}, 90.0f, getTopPosition(box), 0.0f);
            break;
        case CURVE_R_T:
            if (p.position.y > b.position.y)
                curve({kCorner, kCorner}, 180.0f, getRightPosition(box), 90.0f);
            else
                curve({kCorner, kCorner}, 270.0f, getTopPosition(box), 0.0f);
            break;
        // Other types add no waypoint, so the next leg runs straight across such a piece.
        default:
            break;
    }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Waypoint& waypoint) {
    return out << "{" << waypoint.point << " heading " << waypoint.heading << "}";
}

std::ostream& operator<<(std::ostream& out, const RouteLeg& leg) {
    return out << "{to " << leg.to << " in " << leg.duration << " s, then heading " << leg.heading << "}";
}

engine::Vec2 getPositionUsingBoundingBox(int32_t type, const engine::Rect& box) {
    // In a box from (0, 0) to (100, 100) a curve gives (50, 50) and any other type (50, 66).
    return {box.midX(), box.midY() + (isCurve(type) ? 0.0f : kRoadRaise)};
}

engine::Vec2 getRightPosition(const engine::Rect& box) { return {box.maxX(), box.midY() + kRoadRaise}; }

engine::Vec2 getLeftPosition(const engine::Rect& box) { return {box.minX(), box.midY() + kRoadRaise}; }

engine::Vec2 getBottomPosition(const engine::Rect& box) { return {box.midX(), box.minY() + kRoadRaise}; }

// The raise applies to the upper and lower edges too, so neighbours agree on their shared point:
// the top of a box from y 0 to 100 and the bottom of one from y 100 to 200 both give y = 116.
engine::Vec2 getTopPosition(const engine::Rect& box) { return {box.midX(), box.maxY() + kRoadRaise}; }

engine::Vec2 getPositionUsingBoundingBox(const Block* block) {
    // Uses the box as it is now, so a block that is shaking or still growing gives a shifted
    // point; roadPiecesOf corrects the shake for the route.
    return getPositionUsingBoundingBox(block->getBlockType(), block->getBoundingBox());
}

engine::Vec2 getRightPosition(const engine::Node* block) { return getRightPosition(block->getBoundingBox()); }

engine::Vec2 getLeftPosition(const engine::Node* block) { return getLeftPosition(block->getBoundingBox()); }

engine::Vec2 getBottomPosition(const engine::Node* block) { return getBottomPosition(block->getBoundingBox()); }

engine::Vec2 getTopPosition(const engine::Node* block) { return getTopPosition(block->getBoundingBox()); }

float getDurationUsingPoints(engine::Vec2 from, engine::Vec2 to) {
    return static_cast<float>(static_cast<double>(from.distance(to)) * kSecondsPerUnit);
}

// Waypoint indices do not follow piece indices: start, straight, curve and finish give 1 + 1 + 2 +
// 1 = 5 waypoints.
std::vector<Waypoint> routeWaypoints(const std::vector<RoutePiece>& road) {
    std::vector<Waypoint> waypoints;
    for (std::size_t i = 0; i < road.size(); ++i)
        appendPiece(waypoints, road[i], road[i == 0 ? 0 : i - 1]);  // the first piece has none before it
    return waypoints;
}

std::vector<RouteLeg> routeLegs(engine::Vec2 carPosition, const std::vector<Waypoint>& waypoints) {
    std::vector<RouteLeg> legs;
    engine::Vec2 from = carPosition;
    for (std::size_t k = 0; k < waypoints.size(); ++k) {
        // Turning toward the next leg on arrival; the first piece after the start is therefore
        // entered in the start's own heading.
        const std::size_t turn = k == 0 || k + 1 == waypoints.size() ? k : k + 1;
        // With four waypoints of headings h0 to h3, the legs end in h0, h2, h3 and h3. The last
        // waypoint has no successor and keeps its own.
        legs.push_back({waypoints[k].point, getDurationUsingPoints(from, waypoints[k].point), waypoints[turn].heading});
        // Each leg is timed from the point where the previous one ended; only the first is timed
        // from the car's position.
        from = waypoints[k].point;
    }
    return legs;
}

std::vector<std::optional<float>> highlightDelays(const std::vector<RoutePiece>& road) {
    constexpr float kFirst = 0.2f;
    constexpr float kStep = 0.3f;
    std::vector<std::optional<float>> delays;
    int lit = 0;
    for (const RoutePiece& piece : road) {
        if (!startsGrey(piece.type)) {
            // The empty entry keeps the result parallel to `road`, while `lit` does not advance.
            // Grey, not grey, grey gives 0.2 s, nothing, 0.5 s.
            delays.emplace_back();
            continue;
        }
        // Computed, not summed, so that the k-th piece lights on its own time however long the road.
        delays.emplace_back(kFirst + kStep * static_cast<float>(lit++));
    }
    return delays;
}

RouteSteps::RouteSteps(std::vector<engine::TimedAction*> steps) : steps_(std::move(steps)) {
    // Each held step carries one retain of this object, which the destructor gives back. That
    // keeps the actions alive after the release pool lets go of them. Null steps are not allowed.
    for (engine::TimedAction* step : steps_) step->retain();
}

// The copy shares the same action objects and retains each once more; no action is cloned.
RouteSteps::RouteSteps(const RouteSteps& other) : RouteSteps(other.steps_) {}

// The retains move along with the pointers. Clearing the source makes sure its destructor does not
// release them a second time.
RouteSteps::RouteSteps(RouteSteps&& other) noexcept : steps_(std::move(other.steps_)) { other.steps_.clear(); }

RouteSteps& RouteSteps::operator=(RouteSteps other) noexcept {
    // `other` is already a copy or a moved value, so after the swap it carries the old steps and
    // releases them as it is destroyed. Self-assignment works for the same reason.
    std::swap(steps_, other.steps_);
    return *this;
}

RouteSteps::~RouteSteps() {
    for (engine::TimedAction* step : steps_) step->release();
}

void RouteSteps::append(engine::TimedAction* step) {
    step->retain();
    steps_.push_back(step);
}

std::vector<Block*> roadBlocksOf(const engine::Node& blockLayer, const std::vector<int32_t>& tags) {
    std::vector<Block*> blocks;
    // Keeps the order of `tags` but drops those without a block, so the result can be shorter and
    // its indices need not match.
    for (const int32_t tag : tags)
        if (auto* block = dynamic_cast<Block*>(blockLayer.getChildByTag(tag))) blocks.push_back(block);
    return blocks;
}

std::vector<RoutePiece> roadPiecesOf(const std::vector<Block*>& blocks, const Block* startBlock) {
    std::vector<RoutePiece> road;
    road.reserve(blocks.size());
    for (const Block* block : blocks) {
        const engine::Vec2 resting = restingPositionOf(block);
        engine::Rect box = block->getBoundingBox();
        // The box is moved back by the shake's offset so that it agrees with `resting`. A block
        // shaken 3 to the right of its cell, with its box at x = 103, yields a box at x = 100; the
        // size stays as it is.
        box.origin = box.origin + (resting - block->getPosition());
        // With a null `startBlock` no piece is marked as the start, and an end piece then gets the
        // finish heading.
        road.push_back({block->getBlockType(), box, resting, block == startBlock});
    }
    return road;
}

RouteSteps routeSteps(const std::vector<RouteLeg>& legs) {
    RouteSteps steps;
    // One sequence per leg, in driving order. The turn takes no time and follows the move, so the
    // car keeps its heading along the leg and snaps to the new one on arrival.
    for (const RouteLeg& leg : legs)
        steps.append(engine::Sequence::create(engine::MoveTo::create(leg.duration, leg.to),
                                                 engine::RotateTo::create(0.0f, leg.heading)));
    return steps;
}
