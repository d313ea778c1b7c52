/*
 * Checks the easing curves, which map progress from 0 to 1 onto eased progress that may leave that
 * range on the way. One test pins the two ends exactly, the other compares chosen points with
 * worked values.
 */
#include "engine/Easing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Curve {
    const char* name;
    Easing easing;
    // Shapes the Out curve, which raises t to the power 1/rate. The bounce and back rows simply
    // pass 1.
    double rate;
};

const Curve kCurves[] = {
    {"bounce in", Easing::BounceIn, 1},   {"bounce out", Easing::BounceOut, 1},
    {"bounce in-out", Easing::BounceInOut, 1}, {"back in", Easing::BackIn, 1},
    {"back out", Easing::BackOut, 1},     {"back in-out", Easing::BackInOut, 1},
    {"out, rate 0.5", Easing::Out, 0.5},  {"out, rate 3", Easing::Out, 3},
};

// Compared without tolerance: an end value a rounding error away from 1 would leave an eased
// action just short of its target.
TEST(EasingTest, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ease(c.easing, 0.0, c.rate), 0.0);
        EXPECT_EQ(ease(c.easing, 1.0, c.rate), 1.0);
    }
}

TEST(EasingTest, CurvesHaveTheirShapes) {
    struct Row {
        const char* name;
        Easing easing;
        double rate;
        double t;
        double expected;
    };
    // The bounce rows follow from one another: in is 1 - out(1 - t), so 1 - 0.765625 = 0.234375;
    // in-out at 0.25 is half of that, 0.1171875, and at 0.75 it is 0.5 + 0.765625 / 2 = 0.8828125.
    const Row rows[] = {
        {"back in dips below 0", Easing::BackIn, 1, 0.5, -0.0876975},
        {"back out overshoots 1", Easing::BackOut, 1, 0.5, 1.0876975},
        // In-out overshoots with s x 1.525; with plain s it would dip only to -0.0438.
        {"back in-out dips further", Easing::BackInOut, 1, 0.25, -0.0996818},
        {"back in-out overshoots further", Easing::BackInOut, 1, 0.75, 1.0996818},
        {"back in-out is symmetric", Easing::BackInOut, 1, 0.5, 0.5},
        {"bounce out", Easing::BounceOut, 1, 0.5, 0.765625},
        {"bounce out's last bounce", Easing::BounceOut, 1, 0.95, 0.98453125},
        {"bounce in mirrors bounce out", Easing::BounceIn, 1, 0.5, 0.234375},
        {"bounce in-out, first half", Easing::BounceInOut, 1, 0.25, 0.1171875},
        {"bounce in-out, second half", Easing::BounceInOut, 1, 0.75, 0.8828125},
        {"out with rate 0.5 squares", Easing::Out, 0.5, 0.5, 0.25},
        {"out with rate 2 takes the root", Easing::Out, 2, 0.25, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(ease(row.easing, row.t, row.rate), row.expected, 1e-6);
    }
}

}  // namespace
}  // namespace engine
