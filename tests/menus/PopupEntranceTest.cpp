// The popups' shared entrance: what it adds and its timeline.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ImageNode.h"
#include "engine/Layer.h"
#include "menus/PopupEntrance.h"

namespace menutest {
namespace {

using PopupEntranceTest = MenuTest;

// Follows the entrance from its building to its end. The content is halfway through its time at
// 0.5 s; at 1.0 s it rests and the hook is called; the backdrop is partly faded in at 1.15 s and
// opaque at 1.3 s.
TEST_F(PopupEntranceTest, TheContentDropsInWhileTheBackdropWaitsASecondAndFadesIn) {
    engine::Layer* popup = engine::Layer::create();
    scene->addChild(popup);
    const PopupEntrance entrance = PopupEntrance::build(popup);
    ASSERT_NE(entrance.backdrop(), nullptr);
    ASSERT_EQ(popup->getChildrenCount(), 2u);
    EXPECT_EQ(popup->getChildren()[0], entrance.backdrop());
    EXPECT_EQ(popup->getChildren()[1], entrance.content());
    EXPECT_EQ(entrance.backdrop()->getPictureName(), "Complete_PopupBg.png");
    EXPECT_EQ(entrance.backdrop()->getPosition(), engine::Vec2(320, 568));
    // Building leaves the content at its resting place; only the run lifts it by 1136 to its
    // starting height, as the check after the run shows.
    EXPECT_EQ(entrance.content()->getPosition(), engine::Vec2(0, 0));

    int fades = 0;
    // The hook is called later, while time is advanced, so the counter it captures by reference
    // has to outlive those steps.
    entrance.run([&] {
        ++fades;
        EXPECT_EQ(entrance.backdrop()->getOpacity(), 0) << "the hook runs before the fade";
    });
    EXPECT_EQ(played("popup open (level complete).mp3"), 1);
    EXPECT_EQ(entrance.content()->getPosition(), engine::Vec2(0, 1136));
    EXPECT_EQ(entrance.backdrop()->getOpacity(), 0);

    advanceSeconds(0.5);
    EXPECT_LT(entrance.content()->getPositionY(), 1136.0f);
    EXPECT_EQ(fades, 0);
    advanceSeconds(0.5);
    EXPECT_EQ(entrance.content()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(fades, 1);
    // Half of the 0.3 s fade, so the opacity must lie strictly between its two ends.
    advanceSeconds(0.15);
    EXPECT_GT(entrance.backdrop()->getOpacity(), 0);
    EXPECT_LT(entrance.backdrop()->getOpacity(), 255);
    advanceSeconds(0.15);
    EXPECT_EQ(entrance.backdrop()->getOpacity(), 255);
    // A long wait past the end shows that the hook isn't called again.
    advanceSeconds(2);
    EXPECT_EQ(fades, 1);
}

}  // namespace
}  // namespace menutest
