// The car route as a pure function of the road: the waypoint helpers, each piece's waypoints and
// headings by the side it is entered from, the legs and their times, and the road's light-up times.
#include "board/CarRoute.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/GridRules.h"
#include "board/RoadWalk.h"
#include "board/SwipeLevel.h"
#include "engine/Actions.h"
#include "engine/Engine.h"
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"
#include "tests/board/CatalogueLevels.h"

namespace {

constexpr float kSide = 100.0f;  // every test box is 100 x 100 around its piece's position
constexpr float kTimeTolerance = 1e-6f;

RoutePiece pieceAt(int32_t type, engine::Vec2 position, bool isStart = false) {
    return {type, engine::Rect(position.x - kSide / 2, position.y - kSide / 2, kSide, kSide), position, isStart};
}

TEST(CarRouteTest, WaypointHelpersReadTheBoxRaisedBy16ExceptACurvesCentre) {
    const engine::Rect box(100, 200, 80, 60);
    EXPECT_EQ(getPositionUsingBoundingBox(HORIZONTAL_BLOCK, box), engine::Vec2(140, 246));
    EXPECT_EQ(getPositionUsingBoundingBox(SCREWED_L, box), engine::Vec2(140, 246));
    for (int32_t curve : {CURVE_L_B, CURVE_R_T, CURVE_L_T, CURVE_R_B})
        EXPECT_EQ(getPositionUsingBoundingBox(curve, box), engine::Vec2(140, 230)) << curve;
    EXPECT_EQ(getPositionUsingBoundingBox(ALL_BLOCK_CURVE, box), engine::Vec2(140, 246));
    EXPECT_EQ(getRightPosition(box), engine::Vec2(180, 246));
    EXPECT_EQ(getLeftPosition(box), engine::Vec2(100, 246));
    EXPECT_EQ(getBottomPosition(box), engine::Vec2(140, 216));
    EXPECT_EQ(getTopPosition(box), engine::Vec2(140, 276));
}

TEST(CarRouteTest, LegsLast0002SecondsAUnitInDoublePrecision) {
    EXPECT_EQ(getDurationUsingPoints({0, 0}, {100, 0}), 0.2f);
    EXPECT_EQ(getDurationUsingPoints({5, 5}, {5, 5}), 0.0f);
    EXPECT_EQ(getDurationUsingPoints({10, 20}, {310, 420}), 1.0f);
    // The product in double: 0.002 is rounded once, not twice.
    const float distance = engine::Vec2(0, 0).distance({77.7f, 0});
    EXPECT_EQ(getDurationUsingPoints({0, 0}, {77.7f, 0}), static_cast<float>(static_cast<double>(distance) * 0.002));
}

// Each road piece entered from each of its two sides, placed at (500, 500) with the piece before it
// one cell away on that side.
TEST(CarRouteTest, EachPieceGivesItsWaypointsAndHeadingsByTheSideItIsEnteredFrom) {
    struct Row {
        const char* name;
        int32_t type;
        engine::Vec2 before;                 // the previous piece's position
        std::vector<Waypoint> expected;      // the piece's own waypoints
    };
    const engine::Vec2 c{500, 500};
    const engine::Vec2 left{400, 500}, right{600, 500}, below{500, 400}, above{500, 600};
    const float raised = 516;  // the centre line raised by 16
    const std::vector<Row> rows = {
        {"horizontal from the left: its entry edge", HORIZONTAL_BLOCK, left, {{{450, raised}, 90}}},
        {"horizontal from the right: its entry edge", HORIZONTAL_BLOCK, right, {{{550, raised}, 270}}},
        {"horizontal from the same x counts as from the left", HORIZONTAL_BLOCK, c, {{{450, raised}, 90}}},
        {"vertical from below: its exit edge", VERTICAL_BLOCK, below, {{{500, 566}, 0}}},
        {"vertical from above: its exit edge", VERTICAL_BLOCK, above, {{{500, 466}, 180}}},
        {"L_B from the left", CURVE_L_B, left, {{{480, 500}, 90}, {{500, 466}, 180}}},
        {"L_B from below", CURVE_L_B, below, {{{480, 480}, 0}, {{450, raised}, 270}}},
        {"R_B from the right", CURVE_R_B, right, {{{520, 500}, 270}, {{500, 466}, 180}}},
        {"R_B from below", CURVE_R_B, below, {{{520, 500}, 0}, {{550, raised}, 90}}},
        {"L_T from above", CURVE_L_T, above, {{{480, 520}, 180}, {{450, raised}, 270}}},
        {"L_T from the left", CURVE_L_T, left, {{{480, 520}, 90}, {{500, 566}, 0}}},
        {"R_T from above", CURVE_R_T, above, {{{520, 520}, 180}, {{550, raised}, 90}}},
        {"R_T from the right", CURVE_R_T, right, {{{520, 520}, 270}, {{500, 566}, 0}}},
        {"a combined piece adds nothing", ALL_BLOCK_STARAIGHT, left, {}},
        {"a blank adds nothing", BLANK_BLOCK, left, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<Waypoint> got = routeWaypoints({pieceAt(HORIZONTAL_BLOCK, row.before), pieceAt(row.type, c)});
        ASSERT_GE(got.size(), 1u);
        EXPECT_EQ(std::vector<Waypoint>(got.begin() + 1, got.end()), row.expected);
    }
}

TEST(CarRouteTest, EndPiecesGiveTheirCentreWithTheStartsHeadingOutAndTheFinishsIn) {
    struct Row {
        int32_t type;
        float startHeading;
        float finishHeading;
    };
    const Row rows[] = {{SCREWED_B, 180, 0}, {SCREWED_R, 90, 270}, {SCREWED_T, 0, 180}, {SCREWED_L, 270, 90}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const std::vector<Waypoint> got =
            routeWaypoints({pieceAt(row.type, {200, 300}, true), pieceAt(row.type, {600, 300}, false)});
        const std::vector<Waypoint> expected = {{{200, 316}, row.startHeading}, {{600, 316}, row.finishHeading}};
        EXPECT_EQ(got, expected);
    }
}

TEST(CarRouteTest, ARoadOfStartOneHorizontalAndFinishHasThreeLegsEachTurningTowardTheNext) {
    const std::vector<RoutePiece> road = {pieceAt(SCREWED_R, {100, 500}, true), pieceAt(HORIZONTAL_BLOCK, {200, 500}),
                                          pieceAt(SCREWED_L, {300, 500})};
    const std::vector<Waypoint> waypoints = routeWaypoints(road);
    const std::vector<Waypoint> expectedWaypoints = {{{100, 516}, 90}, {{150, 516}, 90}, {{300, 516}, 90}};
    EXPECT_EQ(waypoints, expectedWaypoints);
    const std::vector<RouteLeg> legs = routeLegs({100, 536}, waypoints);
    const std::vector<RouteLeg> expectedLegs = {{{100, 516}, 0.04f, 90}, {{150, 516}, 0.1f, 90}, {{300, 516}, 0.3f, 90}};
    EXPECT_EQ(legs, expectedLegs);

    // Headings: the first leg turns to its own, the middle ones to the next waypoint's, the last to
    // its own; a heading that belongs to the first piece after the start is never taken.
    const std::vector<Waypoint> turns = {{{0, 0}, 10}, {{0, 0}, 20}, {{0, 0}, 30}, {{0, 0}, 40}};
    std::vector<float> headings;
    for (const RouteLeg& leg : routeLegs({0, 0}, turns)) headings.push_back(leg.heading);
    EXPECT_EQ(headings, (std::vector<float>{10, 30, 40, 40}));
    ASSERT_EQ(routeLegs({0, 0}, {{{0, 0}, 10}}).size(), 1u);
    EXPECT_EQ(routeLegs({0, 0}, {{{0, 0}, 10}})[0].heading, 10);
    EXPECT_TRUE(routeLegs({0, 0}, {}).empty());
}

TEST(CarRouteTest, TheRoadLightsItsGreyPiecesFrom02SecondsEvery03Seconds) {
    const std::vector<RoutePiece> road = {
        pieceAt(SCREWED_B, {0, 0}, true), pieceAt(VERTICAL_BLOCK, {0, 0}), pieceAt(FIXED_BLOCK, {0, 0}),
        pieceAt(CURVE_R_T, {0, 0}),       pieceAt(ALL_BLOCK_CURVE, {0, 0}), pieceAt(BLANK_BLOCK, {0, 0}),
        pieceAt(SCREWED_T, {0, 0})};
    const std::vector<std::optional<float>> delays = highlightDelays(road);
    const std::vector<std::optional<float>> expected = {std::nullopt, 0.2f, std::nullopt, 0.5f, 0.8f, std::nullopt,
                                                        std::nullopt};
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < delays.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(delays[i].has_value(), expected[i].has_value());
        if (delays[i]) {
            EXPECT_NEAR(*delays[i], *expected[i], kTimeTolerance);
        }
    }
}

/// The heading of a step from one cell centre to a neighbouring one.
float headingBetween(engine::Vec2 from, engine::Vec2 to) {
    if (to.x > from.x) return 90;
    if (to.x < from.x) return 270;
    return to.y > from.y ? 0.0f : 180.0f;
}

/// The waypoint on the box's edge that faces a neighbour in `heading`.
engine::Vec2 edgeToward(const engine::Rect& box, float heading) {
    if (heading == 90) return getRightPosition(box);
    if (heading == 270) return getLeftPosition(box);
    return heading == 0 ? getTopPosition(box) : getBottomPosition(box);
}

// Every solved level of the catalogue, its road in walk order with boxes of a block's side around
// the cell centres: the car leaves the start, passes each straight on the edge it is entered by (a
// vertical: left by) and each curve through a corner to the edge toward the next cell, and arrives
// at the finish; headings follow the cells; each leg lasts its length x 0.002 s.
TEST(CarRouteTest, EverySolvedLevelsRouteFollowsItsRoadCellByCell) {
    constexpr float kBlockSide = 190.0f;  // the block frame's side, before the board's scale
    int routes = 0;
    boardtest::forEachCatalogueLevel([&](int32_t size, int32_t, const SwipeLevel& loaded) {
        const RoadGrid grid = RoadGrid::settled(size, loaded.solution, loaded.ends[0], loaded.ends[1]);
        const std::vector<int32_t> cells = walkRoad(grid).pathCells(grid);
        ASSERT_GE(cells.size(), 2u);
        const float side = kBlockSide * loaded.boxScale;
        std::vector<RoutePiece> road;
        std::vector<engine::Vec2> centres;
        int straights = 0;
        int curves = 0;
        for (const int32_t cell : cells) {
            const engine::Vec2 c = loaded.positions[static_cast<std::size_t>(cell)];
            const int32_t type = loaded.solution[static_cast<std::size_t>(cell)];
            road.push_back({type, engine::Rect(c.x - side / 2, c.y - side / 2, side, side), c,
                            cell == loaded.ends[0]});
            centres.push_back(c);
            straights += type == HORIZONTAL_BLOCK || type == VERTICAL_BLOCK ? 1 : 0;
            curves += type >= CURVE_L_B && type <= CURVE_R_B ? 1 : 0;
        }

        std::vector<Waypoint> expected;
        std::vector<const engine::Rect*> cornerBox;  // the curve's box for a corner, else null
        const std::size_t last = road.size() - 1;
        for (std::size_t i = 0; i < road.size(); ++i) {
            const RoutePiece& b = road[i];
            const engine::Vec2 centre = getPositionUsingBoundingBox(b.type, b.box);
            if (i == 0) {
                expected.push_back({centre, headingBetween(centres[0], centres[1])});
            } else if (i == last) {
                expected.push_back({centre, headingBetween(centres[i - 1], centres[i])});
            } else if (b.type == HORIZONTAL_BLOCK) {
                const float in = headingBetween(centres[i - 1], centres[i]);
                expected.push_back({edgeToward(b.box, in == 90 ? 270.0f : 90.0f), in});
            } else if (b.type == VERTICAL_BLOCK) {
                const float out = headingBetween(centres[i], centres[i + 1]);
                expected.push_back({edgeToward(b.box, out), out});
            } else if (b.type >= CURVE_L_B && b.type <= CURVE_R_B) {
                const float out = headingBetween(centres[i], centres[i + 1]);
                expected.push_back({{}, headingBetween(centres[i - 1], centres[i])});  // the corner, below
                cornerBox.resize(expected.size());
                cornerBox.back() = &b.box;
                expected.push_back({edgeToward(b.box, out), out});
            }
        }
        const std::vector<Waypoint> got = routeWaypoints(road);
        ASSERT_EQ(got.size(), static_cast<std::size_t>(straights + 2 * curves + 2));
        ASSERT_EQ(got.size(), expected.size());
        cornerBox.resize(expected.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            if (cornerBox[k] != nullptr) {
                // A corner lies inside its curve's box, off the centre.
                EXPECT_TRUE(cornerBox[k]->containsPoint(got[k].point)) << "waypoint " << k;
                EXPECT_NE(got[k].point, engine::Vec2(cornerBox[k]->midX(), cornerBox[k]->midY()));
                expected[k].point = got[k].point;
            }
            EXPECT_EQ(got[k], expected[k]) << "waypoint " << k;
        }

        const engine::Vec2 carStart = centres[0] + engine::Vec2{0, 20};
        const std::vector<RouteLeg> legs = routeLegs(carStart, got);
        ASSERT_EQ(legs.size(), got.size());
        engine::Vec2 from = carStart;
        for (std::size_t k = 0; k < legs.size(); ++k) {
            EXPECT_EQ(legs[k].to, got[k].point);
            EXPECT_EQ(legs[k].duration,
                      static_cast<float>(static_cast<double>(from.distance(got[k].point)) * 0.002));
            from = got[k].point;
        }
        EXPECT_EQ(legs.back().heading, got.back().heading);

        int lit = 0;
        const std::vector<std::optional<float>> delays = highlightDelays(road);
        for (std::size_t i = 0; i < road.size(); ++i) {
            ASSERT_EQ(delays[i].has_value(), startsGrey(road[i].type)) << i;
            if (delays[i]) {
                EXPECT_NEAR(*delays[i], 0.2f + 0.3f * static_cast<float>(lit++), kTimeTolerance);
            }
        }
        ++routes;
    });
    EXPECT_GT(routes, 100);
}

TEST(CarRouteTest, RouteStepsHoldTheirStepsPastTheReleasePool) {
    engine::Engine::reset();
    RouteSteps kept = routeSteps({{{1, 2}, 0.5f, 90}, {{3, 4}, 0.5f, 180}});
    RouteSteps copy = kept;
    ASSERT_EQ(kept.size(), 2u);
    engine::TimedAction* step = kept[0];
    engine::Engine::get().releasePool().drain();
    EXPECT_EQ(step->getReferenceCount(), 2u);  // one for each list
    copy = RouteSteps();
    EXPECT_EQ(step->getReferenceCount(), 1u);
    kept.append(engine::Callback::create([] {}));
    engine::Engine::get().releasePool().drain();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2]->getReferenceCount(), 1u);
    kept = RouteSteps();
    engine::Engine::reset();
}

}  // namespace
