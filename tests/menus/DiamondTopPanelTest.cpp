// The diamond top panel: the placeholder, the refresh, and what is held back while in flight.
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "menus/DiamondTopPanel.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

class DiamondTopPanelTest : public PopupTest {};

TEST_F(DiamondTopPanelTest, TheLabelShowsTheStoredTotalLessWhatIsStillInFlight) {
    addTotalDiamond(20);
    DiamondTopPanel* panel = DiamondTopPanel::create("LevelSelectionDiamond.png", {25, 22});
    scene->addChild(panel, 12);
    engine::Label* label = panel->getBalanceLabel();
    EXPECT_EQ(label->getParent(), panel->getBalanceBox());
    EXPECT_EQ(label->getString(), "981");
    stepFrames(1);
    advanceSeconds(0.1);
    EXPECT_EQ(label->getString(), "20");

    // A reward of 50 and a price of 5 already stored, both on their way.
    addTotalDiamond(50);
    panel->holdBack(50);
    addTotalDiamond(-5);
    panel->holdBack(-5);
    advanceSeconds(0.2);
    EXPECT_EQ(label->getString(), "20");
    panel->land(50);
    EXPECT_EQ(label->getString(), "70") << "shown at once on landing";
    panel->land(-5);
    EXPECT_EQ(label->getString(), "65");
    EXPECT_EQ(panel->getShownTotal(), getTotalDiamond());
}

}  // namespace
}  // namespace menutest
