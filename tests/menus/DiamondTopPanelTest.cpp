// The diamond top panel: the placeholder, the refresh, and what is held back while in flight.
#include <string>
#include <vector>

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

// 30 already stored: the label starts from the old total and climbs 3 at a time, each image as it
// appears, ending on the stored total.
TEST_F(DiamondTopPanelTest, TenDiamondsFlownInLandTheirSharesAsTheyAppear) {
    addTotalDiamond(1000);
    DiamondTopPanel* panel = DiamondTopPanel::create("LevelSelectionDiamond.png", {25, 22});
    scene->addChild(panel, 12);
    advanceSeconds(0.25);
    addTotalDiamond(30);
    panel->flyDiamondsIn(scene, {100, 500}, {250, 1106}, 30);
    EXPECT_EQ(panel->getShownTotal(), 1000);
    std::vector<std::string> seen = {panel->getBalanceLabel()->getString()};
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        const std::string& shown = panel->getBalanceLabel()->getString();
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    std::vector<std::string> expected = {"1000"};
    for (int k = 1; k <= 10; ++k) expected.push_back(std::to_string(1000 + 3 * k));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(getTotalDiamond(), 1030);
}

}  // namespace
}  // namespace menutest
