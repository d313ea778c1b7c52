// The daily-challenge popup: today's slots and their progress, the countdown, a claim stored whole
// with its flag, the claimed state on reopening, the close and what it lets through, and a stored
// size outside the table.
#include <string>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Platform.h"
#include "engine/ProgressBar.h"
#include "menus/DailyChallengePopup.h"
#include "menus/DiamondTopPanel.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

class DailyChallengePopupTest : public PopupTest {
protected:
    /// Today's three sizes (size indices) and a counter for each size index.
    void setChallenge(std::vector<int> sizes, std::vector<int> counters = {0, 0, 0, 0, 0}) {
        const char* counterKeys[] = {"Challenge_3x3", "Challenge_4x4", "Challenge_5x5", "Challenge_6x6",
                                     "Challenge_7x7"};
        for (std::size_t k = 0; k < sizes.size(); ++k) store().setInt("Challenge" + std::to_string(k + 1), sizes[k]);
        for (std::size_t i = 0; i < counters.size(); ++i) store().setInt(counterKeys[i], counters[i]);
        store().flush();
    }
    /// A new popup added over the screen below as the panel adds it, with its pop-ins over.
    DailyChallengePopup* openPopup() {
        DailyChallengePopup* popup = DailyChallengePopup::create();
        below->addChild(popup, 10000);
        advanceSeconds(1.5);
        return popup;
    }
    static std::string text(const engine::Node* node) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label != nullptr ? label->getString() : "(no label)";
    }
    /// The percent label of slot `slot`: in the knob, the second child of the bar's back.
    static std::string percentText(const DailyChallengePopup* popup, int slot) {
        const engine::Node* back = popup->getProgressBar(slot)->getParent();
        return text(back->getChildren().at(1)->getChildren().at(0));
    }
    static std::string claimText(const DailyChallengePopup* popup, int slot) {
        return text(popup->getClaimButton(slot)->getChildByTag(555));
    }
    void tapClaim(const DailyChallengePopup* popup, int slot) { tap(worldCentre(popup->getClaimButton(slot))); }
    /// Whether the popup is still on the screen below (its pointer is not followed: once removed it
    /// may be gone).
    bool isOpen(const DailyChallengePopup* popup) const {
        for (const engine::Node* child : below->getChildren())
            if (child == popup) return true;
        return false;
    }
    std::string balance(const DailyChallengePopup* popup) {
        return popup->getTopPanel()->getBalanceLabel()->getString();
    }
};

TEST_F(DailyChallengePopupTest, ItsSetUpReportsTheScreenAndBuildsEachSlotFromTheStoredSize) {
    setChallenge({2, 0, 4});
    DailyChallengePopup* popup = openPopup();
    std::vector<std::string> names;
    for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : DailyChallengePopup")));

    const struct {
        float y;
        const char* grid;
        const char* task;
        int reward;
    } rows[] = {
        {782, "DC_Grid_5.png", "Complete 10 Levels In 5 X 5", 30},
        {603, "DC_Grid_3.png", "Complete 10 Levels In 3 X 3", 10},
        {424, "DC_Grid_7.png", "Complete 10 Levels In 7 X 7", 50},
    };
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const auto& row = rows[slot - 1];
        const engine::ImageNode* panel = popup->getSlotPanel(slot);
        EXPECT_EQ(panel->getPosition(), engine::Vec2(323, row.y));
        EXPECT_EQ(panel->getScale(), 1.0f);
        const auto* grid = dynamic_cast<const engine::ImageNode*>(panel->getChildren().at(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getSpriteFrame(), engine().spriteFrameCache().getSpriteFrameByName(row.grid));
        EXPECT_EQ(text(panel->getChildren().at(1)), row.task);
        EXPECT_EQ(popup->getClaimButton(slot)->getTag(), row.reward);
        EXPECT_EQ(text(panel->getChildren().at(3)->getChildren().at(0)), std::to_string(row.reward));
        EXPECT_EQ(claimText(popup, slot), "Claim");
    }
}

// Progress is counter / 10 x 100, bounded by the bar; only a full bar brings the button on-screen.
TEST_F(DailyChallengePopupTest, TheBarTheTextAndTheClaimButtonFollowTheCounter) {
    const struct {
        int counter;
        float percentage;
        const char* text;
        bool claimable;
    } rows[] = {
        {0, 0, "0%", false}, {3, 30, "30%", false}, {7, 70, "70%", false},
        {10, 100, "100%", true}, {12, 100, "100%", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.counter);
        restartProcess();
        setChallenge({3, 1, 2}, {0, 0, 0, row.counter, 0});
        DailyChallengePopup* popup = openPopup();
        EXPECT_FLOAT_EQ(popup->getProgressBar(1)->getPercentage(), row.percentage);
        EXPECT_EQ(percentText(popup, 1), row.text);
        EXPECT_EQ(popup->getClaimButton(1)->getPosition(),
                  row.claimable ? engine::Vec2(455, 11) : engine::Vec2(100000, 100000));
        EXPECT_EQ(popup->getClaimButton(2)->getPosition(), engine::Vec2(100000, 100000));
    }
}

TEST_F(DailyChallengePopupTest, TheCountdownShowsTheTimeLeftUntilMidnightEveryFrame) {
    const struct {
        int hour, minute, second;
        const char* shown;
    } rows[] = {
        {23, 59, 59, "00:00:01"}, {10, 0, 0, "14:00:00"},  {10, 0, 1, "13:59:59"},
        {10, 30, 0, "13:30:00"},  {0, 0, 0, "24:00:00"},   {12, 1, 0, "11:59:00"},
    };
    setChallenge({0, 1, 2});
    DailyChallengePopup* popup = openPopup();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        platform().setLocalTime(engine::makeLocalTime(2025, 5, 15, row.hour, row.minute, row.second));
        stepFrames(1);
        EXPECT_EQ(popup->getTimerLabel()->getString(), row.shown);
    }
}

TEST_F(DailyChallengePopupTest, ClaimingSlotTwoStoresFlagAndRewardAtOnceAndTheLabelCountsUpByThrees) {
    setChallenge({0, 2, 4}, {0, 0, 10, 0, 0});
    addTotalDiamond(100);
    DailyChallengePopup* popup = openPopup();
    EXPECT_EQ(balance(popup), "100");
    const int tapsBefore = played("ui tap (common).mp3");
    tapClaim(popup, 2);
    std::vector<std::string> seen = {balance(popup)};
    EXPECT_TRUE(store().getBool("ClaimChallenge2"));
    EXPECT_EQ(getTotalDiamond(), 130);
    EXPECT_EQ(claimText(popup, 2), "Claimed");
    EXPECT_EQ(popup->getClaimButton(2)->getColour(), engine::kGrey);
    EXPECT_EQ(played("ui tap (common).mp3"), tapsBefore + 1);

    // The next frame the tinted button takes no second claim.
    stepFrames(1);
    seen.push_back(balance(popup));
    tapClaim(popup, 2);
    EXPECT_EQ(getTotalDiamond(), 130);
    EXPECT_EQ(played("ui tap (common).mp3"), tapsBefore + 1);

    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        if (seen.back() != balance(popup)) seen.push_back(balance(popup));
    }
    std::vector<std::string> expected;
    for (int k = 0; k <= 10; ++k) expected.push_back(std::to_string(100 + 3 * k));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(touchesBelow, 0);

    // Reopened: grey, "Claimed", still in its place, and it claims nothing.
    popup->removeFromParent();
    popup = openPopup();
    EXPECT_EQ(popup->getClaimButton(2)->getColour(), engine::kGrey);
    EXPECT_EQ(claimText(popup, 2), "Claimed");
    EXPECT_EQ(popup->getClaimButton(2)->getPosition(), engine::Vec2(455, 11));
    tapClaim(popup, 2);
    EXPECT_EQ(getTotalDiamond(), 130);
}

// The reward no longer rides on the flight: closing at once, or a quit during the flight, keeps the
// flag and the whole reward, once.
TEST_F(DailyChallengePopupTest, AClaimSurvivesACloseAtOnceAndAQuitDuringItsFlight) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit 0.2 s after the claim" : "close at once");
        restartProcess();
        store().setBool("ClaimChallenge1", false);
        store().setInt("TotalDiamond", 7);
        setChallenge({1, 3, 0}, {0, 10, 0, 0, 0});
        DailyChallengePopup* popup = openPopup();
        tapClaim(popup, 1);
        if (quit) {
            advanceSeconds(0.2);
        } else {
            tap(worldCentre(popup->getCloseButton()));
            advanceSeconds(1.0);
            EXPECT_FALSE(isOpen(popup)) << "closed";
        }
        restartProcess();
        advanceSeconds(1.0);
        EXPECT_TRUE(store().getBool("ClaimChallenge1"));
        EXPECT_EQ(getTotalDiamond(), 27);
    }
}

// Close: no input for 0.3 s, then the body is gone and the popup still swallows until its removal
// 0.7 s after the tap; only then does a tap reach the screen below.
TEST_F(DailyChallengePopupTest, TheCloseSwallowsEveryTapUntilThePopupIsRemoved) {
    setChallenge({1, 3, 0}, {0, 10, 0, 0, 0});
    DailyChallengePopup* popup = openPopup();
    engine::Node* backdrop = popup->getChildren().at(0);
    EXPECT_EQ(backdrop->getOpacity(), 255);
    const engine::Vec2 claim = worldCentre(popup->getClaimButton(1));
    tap(worldCentre(popup->getCloseButton()));
    EXPECT_FALSE(engine().eventDispatcher().isEnabled());
    advanceSeconds(0.15);
    tap(claim);
    tap({320, 100});
    EXPECT_FALSE(store().getBool("ClaimChallenge1")) << "a tap in the first 0.3 s reaches nothing";
    advanceSeconds(0.15);
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
    const engine::Node* body = popup->getClaimButton(1)->getParent()->getParent();
    EXPECT_EQ(body->getScale(), 0.0f);
    tap(claim);
    tap({320, 100});
    EXPECT_FALSE(store().getBool("ClaimChallenge1"));
    EXPECT_EQ(touchesBelow, 0);
    advanceSeconds(0.2);
    EXPECT_EQ(backdrop->getOpacity(), 255) << "the backdrop waits 0.2 s";
    advanceSeconds(0.1);
    EXPECT_LT(backdrop->getOpacity(), 255);
    EXPECT_TRUE(isOpen(popup));
    advanceSeconds(0.1 + kFrameStep);
    EXPECT_FALSE(isOpen(popup)) << "removed 0.7 s after the tap";
    tap({320, 100});
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(DailyChallengePopupTest, TheBackdropFadesInAfterEightTenthsAndTheBackKeyDoesNothing) {
    setChallenge({0, 1, 2});
    DailyChallengePopup* popup = DailyChallengePopup::create();
    below->addChild(popup, 10000);
    engine::Node* backdrop = popup->getChildren().at(0);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    EXPECT_EQ(backdrop->getPosition(), engine::Vec2(320, 568));
    advanceSeconds(0.8);
    EXPECT_EQ(backdrop->getOpacity(), 0);
    advanceSeconds(0.3 + kFrameStep);
    EXPECT_EQ(backdrop->getOpacity(), 255);
    advanceSeconds(1.0);
    pressBack();
    advanceSeconds(1.0);
    EXPECT_TRUE(isOpen(popup));
    EXPECT_TRUE(engine().eventDispatcher().isEnabled());
}

// A size index outside 0 to 4 (the store is outside data): that slot shows no task and takes no
// claim, with one log line; the other slots work.
TEST_F(DailyChallengePopupTest, AStoredSizeOutsideTheTableLeavesItsSlotEmptyWithOneLogLine) {
    for (const int bad : {5, -1, 2147483647}) {
        SCOPED_TRACE(bad);
        restartProcess();
        setChallenge({0, bad, 4}, {10, 10, 10, 10, 10});
        DailyChallengePopup* popup = openPopup();
        // The font cache's own lines aside.
        std::vector<std::string> lines;
        for (const std::string& line : engineLog())
            if (line.rfind("label: ", 0) != 0) lines.push_back(line);
        const std::string expected =
            "DailyChallengePopup: slot 2 holds size index " + std::to_string(bad) + ", outside 0 to 4";
        EXPECT_EQ(lines, std::vector<std::string>{expected});
        EXPECT_EQ(popup->getClaimButton(2), nullptr);
        EXPECT_EQ(popup->getProgressBar(2), nullptr);
        EXPECT_EQ(popup->getSlotPanel(2)->getChildrenCount(), 0u);
        tap({508, 534});  // where slot 2's claim button would be
        EXPECT_FALSE(store().getBool("ClaimChallenge2"));
        tapClaim(popup, 3);
        EXPECT_TRUE(store().getBool("ClaimChallenge3"));
    }
}

}  // namespace
}  // namespace menutest
