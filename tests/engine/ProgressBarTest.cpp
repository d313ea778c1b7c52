/*
 * Checks how a progress bar limits its percentage and which part of its image it fills. The
 * fixture registers a frame of 200 by 40 under a name, and each bar is made from that name, so the
 * expected rectangles are fractions of this size. The filled part follows from the percentage, the
 * midpoint and the change rate together, and a change to one of them shows at the next reading.
 */
#include "engine/ProgressBar.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/EngineLog.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "tests/engine/EngineFixture.h"

namespace engine {
namespace {

class ProgressBarTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be in the cache before bar() runs: a name that is not found gives a null bar,
        // which the helper would then dereference.
        engine().spriteFrameCache().addSpriteFrame(SpriteFrame::create("Bar.png", "atlas.png", Rect(0, 0, 200, 40)),
                                                   "Bar.png");
    }
    ProgressBar* bar() {
        ProgressBar* b = ProgressBar::fromFrame("Bar.png");
        b->setType(ProgressBar::Type::Bar);
        return b;
    }
};

TEST_F(ProgressBarTest, PercentageIsKeptWithinZeroToHundred) {
    ProgressBar* b = bar();
    const struct {
        // NaN needs a row of its own because it compares false with both bounds and would slip
        // through a plain clamp; it has to end as 0.
        float given, kept;
    } rows[] = {{50, 50}, {0, 0}, {100, 100}, {-0.5f, 0}, {100.01f, 100}, {-1e30f, 0}, {1e30f, 100},
                {std::numeric_limits<float>::infinity(), 100}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& row : rows) {
        b->setPercentage(row.given);
        EXPECT_EQ(b->getPercentage(), row.kept) << "given " << row.given;
    }
}

TEST_F(ProgressBarTest, ABarGrowsFromItsMidpointAlongTheAxesOfItsChangeRate) {
    ProgressBar* b = bar();
    EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(b->getContentSize(), Size(200, 40));

    b->setMidpoint({0, 0.5f});  // from the left
    b->setBarChangeRate({1, 0});
    b->setPercentage(25);
    EXPECT_EQ(b->getFilledRect(), Rect(0, 0, 50, 40));

    b->setMidpoint({0.5f, 0});  // upward from the bottom edge
    b->setBarChangeRate({0, 1});
    // Still at 25 percent from above: the height is 40 * 0.25 = 10, while the width stays whole as
    // its rate is 0.
    EXPECT_EQ(b->getFilledRect(), Rect(0, 0, 200, 10));

    b->setMidpoint({0.5f, 0.5f});  // out of the centre on both axes
    b->setBarChangeRate({1, 1});
    b->setPercentage(50);
    // Half of each side is 100 by 20. The midpoint shares out the rest evenly, so the corner lies
    // at (200 - 100) * 0.5 = 50 and (40 - 20) * 0.5 = 10.
    EXPECT_EQ(b->getFilledRect(), Rect(50, 10, 100, 20));

    b->setPercentage(150);  // clamped: all of it
    EXPECT_EQ(b->getFilledRect(), Rect(0, 0, 200, 40));
}

TEST_F(ProgressBarTest, ABarNeedsAnImage) {
    EXPECT_EQ(ProgressBar::create(nullptr), nullptr);
    EXPECT_EQ(ProgressBar::fromFrame("Gone.png"), nullptr);
    // The whole log is compared, so the null image before it must not have logged anything.
    EXPECT_EQ(engine().log().getEntries(), std::vector<std::string>{"progress bar: no sprite frame \"Gone.png\""});
}

}  // namespace
}  // namespace engine
