// The achievement popup: each row's progress from the mode's levels and power uses, the claim and
// its stored flag per mode, the list's glide, the close, and what its listener lets through.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"
#include "menus/AchivementPopup.h"
#include "menus/DiamondTopPanel.h"
#include "shell/GameGlobals.h"
#include "shell/PowerType.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

class AchivementPopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LevelMode = 5554;
    }
    AchivementPopup* openPopup() {
        AchivementPopup* popup = AchivementPopup::create();
        below->addChild(popup, 10000);
        stepFrames(1);
        return popup;
    }
    void setUses(int mode, int power, int uses) {
        store().setInt("UsedPower_Mode_" + std::to_string(mode) + "_Power_" + std::to_string(power), uses);
    }
    /// The list's inner container moved so that row `row` sits in the middle of the view, once the
    /// glide is over.
    void bringIntoView(AchivementPopup* popup, int row) {
        advanceSeconds(2.3);
        const float rowY = 6640.0f - 180.0f * static_cast<float>(row);
        popup->getAchievementList()->getInnerContainer()->setPositionY(std::max(500.0f - rowY, 1000.0f - 6732.0f));
    }
    static std::string claimText(const AchivementPopup* popup, int row) {
        const auto* label = dynamic_cast<const engine::Label*>(popup->getClaimButton(row)->getChildByTag(555));
        return label != nullptr ? label->getString() : "(no label)";
    }
    bool isOpen(const AchivementPopup* popup) const {
        for (const engine::Node* child : below->getChildren())
            if (child == popup) return true;
        return false;
    }
};

// min(100 x progress, 100), shown "%.0f%%"; only a full row brings its button on, enabled.
TEST_F(AchivementPopupTest, EachRowShowsItsProgressFromTheModesLevelsAndPowerUses) {
    setCurrentLevel(5554, 3, 11);
    setCurrentLevel(5555, 4, 60);  // another mode's progress counts nothing here
    setUses(5554, POWER_JOCKER, 7);
    setUses(5554, POWER_DESTROYER, 120);
    AchivementPopup* popup = openPopup();
    const struct {
        int row;
        float percentage;
        const char* text;
    } rows[] = {
        {0, 100, "100%"}, {1, 40, "40%"},  {2, 20, "20%"},   {3, 13.333333f, "13%"},
        {4, -10, "-10%"}, {20, 70, "70%"}, {23, 7, "7%"},    {24, 0, "0%"},
        {32, 100, "100%"}, {33, 100, "100%"}, {34, 100, "100%"}, {35, 100, "100%"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_NEAR(std::min(100 * popup->getAchivementPercentage(row.row), 100.0f), row.percentage, 1e-4);
        EXPECT_EQ(popup->getPercentLabel(row.row)->getString(), row.text);
        EXPECT_FLOAT_EQ(popup->getProgressBar(row.row)->getPercentage(), std::max(row.percentage, 0.0f));
        engine::Button* claim = popup->getClaimButton(row.row);
        const bool full = row.percentage == 100;
        EXPECT_EQ(claim->isEnabled(), full);
        const engine::Size part = claim->getParent()->getContentSize();  // the row's picture
        if (full) EXPECT_EQ(claim->getPosition(), engine::Vec2(part.width - 235, part.height / 2 - 40));
        else EXPECT_EQ(claim->getPosition(), engine::Vec2(100000, 100000));
        EXPECT_EQ(claimText(popup, row.row), "Claim");
    }
    const std::size_t logged = engineLog().size();
    EXPECT_EQ(popup->getAchivementPercentage(36), 0.0f);
    EXPECT_EQ(popup->getAchivementPercentage(-1), 0.0f);
    EXPECT_EQ(std::vector<std::string>(engineLog().begin() + static_cast<long>(logged), engineLog().end()),
              (std::vector<std::string>{"NONE", "NONE"}));
}

// A stored level is outside data: the lowest int counts as far below none finished, never wraps
// around to a finished row.
TEST_F(AchivementPopupTest, AStoredLevelAtTheIntLimitsNeitherWrapsNorOverflows) {
    store().setInt("LevelCompleted_Mode_5554_ModeType_3", std::numeric_limits<int>::min());
    store().setInt("LevelCompleted_Mode_5554_ModeType_4", std::numeric_limits<int>::max());
    AchivementPopup* popup = openPopup();
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        const bool lowest = row < 4;
        EXPECT_EQ(popup->getAchivementPercentage(row) < 0, lowest);
        EXPECT_EQ(popup->getClaimButton(row)->isEnabled(), !lowest);
        EXPECT_FLOAT_EQ(popup->getProgressBar(row)->getPercentage(), lowest ? 0.0f : 100.0f);
    }
}

TEST_F(AchivementPopupTest, TheRowsFollowTheTableInTheTallList) {
    AchivementPopup* popup = openPopup();
    engine::ScrollView* list = popup->getAchievementList();
    EXPECT_EQ(list->getTag(), 10011);
    EXPECT_EQ(list->getPosition(), engine::Vec2(0, -79));
    EXPECT_EQ(list->getViewSize(), engine::Size(854, 1000));
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(854, 6732));
    EXPECT_TRUE(list->isClippingEnabled());
    const std::vector<engine::Node*>& rows = list->getInnerContainer()->getChildren();
    ASSERT_EQ(rows.size(), 36u);
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(320, 6640));
    EXPECT_EQ(rows[35]->getPosition(), engine::Vec2(320, 340));
    EXPECT_EQ(rows[22]->getTag(), 22);
    const auto text = [](const engine::Node* node) { return dynamic_cast<const engine::Label*>(node)->getString(); };
    EXPECT_EQ(text(rows[22]->getChildren().at(1)), "Star Joker");
    EXPECT_EQ(text(rows[22]->getChildren().at(2)), "Use Joker Power Up For 50 Times");
    EXPECT_EQ(text(rows[22]->getChildren().at(5)), "x5");
    EXPECT_EQ(text(rows[35]->getChildren().at(1)), "Devil Destroyer");
    EXPECT_EQ(text(rows[35]->getChildren().at(5)), "x6");
}

TEST_F(AchivementPopupTest, TheListOpensAtItsBottomAndGlidesToItsTopFromATenthOfASecondInTwoSeconds) {
    AchivementPopup* popup = openPopup();
    const engine::Node* inner = popup->getAchievementList()->getInnerContainer();
    EXPECT_EQ(inner->getPositionY(), 0.0f) << "row 35 in view";
    advanceSeconds(0.15);
    EXPECT_EQ(inner->getPositionY(), 0.0f);
    advanceSeconds(1.0);
    EXPECT_LT(inner->getPositionY(), 0.0f);
    EXPECT_GT(inner->getPositionY(), 1000.0f - 6732.0f);
    advanceSeconds(1.05);
    EXPECT_EQ(inner->getPositionY(), 1000.0f - 6732.0f) << "row 0 in view at 2.2 s";
}

// Row 22 in "Target Mode": its key, 5 diamonds, "Achieved", the log line; the same row in another
// mode stays claimable. No tap sound for a claim.
TEST_F(AchivementPopupTest, ClaimingARowStoresItForTheModeWithItsRewardInOneStep) {
    LevelMode = 5555;
    setUses(5555, POWER_JOCKER, 50);
    setUses(5554, POWER_JOCKER, 50);
    addTotalDiamond(10);
    AchivementPopup* popup = openPopup();
    bringIntoView(popup, 22);
    const std::size_t logged = engineLog().size();
    tap(worldCentre(popup->getClaimButton(22)));
    EXPECT_TRUE(store().getBool("Achivement_Mode_5555_Index_22"));
    EXPECT_EQ(getTotalDiamond(), 15);
    EXPECT_EQ(claimText(popup, 22), "Achieved");
    EXPECT_EQ(popup->getClaimButton(22)->getColour(), engine::kGrey);
    EXPECT_FALSE(popup->getClaimButton(22)->isEnabled());
    EXPECT_EQ(std::vector<std::string>(engineLog().begin() + static_cast<long>(logged), engineLog().end()),
              std::vector<std::string>{"Add Diamond 5"});
    EXPECT_EQ(played("ui tap (common).mp3"), 0);
    EXPECT_EQ(popup->getTopPanel()->getShownTotal(), 10) << "the flight lands it";
    advanceSeconds(0.1);
    EXPECT_EQ(popup->getTopPanel()->getShownTotal(), 15);
    tap(worldCentre(popup->getClaimButton(22)));
    EXPECT_EQ(getTotalDiamond(), 15);

    popup->removeFromParent();
    popup = openPopup();
    EXPECT_EQ(claimText(popup, 22), "Achieved");
    EXPECT_FALSE(popup->getClaimButton(22)->isEnabled());
    EXPECT_EQ(popup->getClaimButton(22)->getColour(), engine::kGrey);

    popup->removeFromParent();
    LevelMode = 5554;
    popup = openPopup();
    EXPECT_EQ(claimText(popup, 22), "Claim");
    EXPECT_TRUE(popup->getClaimButton(22)->isEnabled());
    EXPECT_FALSE(store().getBool("Achivement_Mode_5554_Index_22"));
}

// Two popups read the row as claimable at their set-ups; the claim through the second reads the
// flag the first stored and only shows the row as claimed.
TEST_F(AchivementPopupTest, AClaimMadeThroughTwoStackedPopupsPaysOnce) {
    setUses(5554, POWER_JOCKER, 50);
    AchivementPopup* lower = openPopup();
    AchivementPopup* upper = openPopup();
    bringIntoView(lower, 22);
    bringIntoView(upper, 22);
    ASSERT_TRUE(lower->getClaimButton(22)->isEnabled());
    tap(worldCentre(upper->getClaimButton(22)));
    EXPECT_EQ(getTotalDiamond(), 5);
    upper->removeFromParent();
    const std::size_t logged = engineLog().size();
    tap(worldCentre(lower->getClaimButton(22)));
    advanceSeconds(1.5);
    EXPECT_EQ(getTotalDiamond(), 5);
    EXPECT_EQ(lower->getTopPanel()->getShownTotal(), 5);
    EXPECT_EQ(claimText(lower, 22), "Achieved");
    EXPECT_FALSE(lower->getClaimButton(22)->isEnabled());
    EXPECT_EQ(std::count(engineLog().begin() + static_cast<long>(logged), engineLog().end(), "Add Diamond 5"), 0);
    restartProcess();
    EXPECT_EQ(getTotalDiamond(), 5);
}

// The reward no longer rides on the flight: a close at once or a quit during it keeps both, once.
TEST_F(AchivementPopupTest, AClaimSurvivesACloseAtOnceAndAQuitDuringItsFlight) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit 0.2 s after the claim" : "close at once");
        restartProcess();
        LevelMode = 5556;
        store().setInt("TotalDiamond", 0);
        store().setBool("Achivement_Mode_5556_Index_0", false);
        setCurrentLevel(5556, 3, 11);
        AchivementPopup* popup = openPopup();
        bringIntoView(popup, 0);
        tap(worldCentre(popup->getClaimButton(0)));
        if (quit) {
            advanceSeconds(0.2);
        } else {
            tap(worldCentre(popup->getCloseButton()));
            advanceSeconds(1.1);
            EXPECT_FALSE(isOpen(popup));
        }
        restartProcess();
        advanceSeconds(1.0);
        EXPECT_TRUE(store().getBool("Achivement_Mode_5556_Index_0"));
        EXPECT_EQ(getTotalDiamond(), 1);
    }
}

TEST_F(AchivementPopupTest, CloseRemovesThePopupASecondAfterTheTap) {
    AchivementPopup* popup = openPopup();
    advanceSeconds(0.5);
    tap(worldCentre(popup->getCloseButton()));
    EXPECT_EQ(played("ui tap (common).mp3"), 1);
    advanceSeconds(0.95);
    EXPECT_TRUE(isOpen(popup));
    advanceSeconds(0.1);
    EXPECT_FALSE(isOpen(popup));
}

// Its own listener does not swallow: the strip above the list reaches the screen below; the list
// and its buttons, widgets, keep their touches.
TEST_F(AchivementPopupTest, ATouchNoWidgetTakesAlsoReachesTheScreenBelow) {
    openPopup();
    tap({70, 950});
    EXPECT_EQ(touchesBelow, 1);
    tap({320, 500});
    EXPECT_EQ(touchesBelow, 1) << "the list keeps its own touches";
    pressBack();
    EXPECT_EQ(touchesBelow, 1);
}

}  // namespace
}  // namespace menutest
