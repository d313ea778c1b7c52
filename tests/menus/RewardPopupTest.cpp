// The daily reward: the prize drawn at set-up, one pick, the opening, 2X and its flag, Collect's
// credit at the tap, and no tap reaching the home screen below while the popup is on screen.
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/MainScreen.h"
#include "menus/RewardPopup.h"
#include "shell/ProgressStore.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

// Plays the daily reward through with queued random numbers, so that each prize is known
// beforehand. A test usually opens the popup, picks a box, waits until the prize is usable and
// taps 2X or Collect, then compares the labels with the saved total. The video flag and the total
// live outside the popup, so they carry over from one popup to the next, and some tests rely on
// this. The last test runs over the real home screen to see that its Play button stays out of
// reach.
constexpr engine::Vec2 kCollect{322, 880};
constexpr engine::Vec2 kTwoX{323, 144};
constexpr engine::Vec2 kPlay{315, 225};
constexpr const char* kVideoFlag = "BtnVideo";
/// From a pick to the prize being usable: the opening at 0.4 s holds the touches for 1.2 s.
constexpr double kPickToPrize = 1.6;

class RewardPopupTest : public MenuTest {
protected:
    /// A new popup over a layer counting touches.
    RewardPopup* openPopup() { return openOverCountingLayer<RewardPopup>(MainScreen::kRewardPopupZ); }
    /// Picks box i and waits until the prize can be collected.
    void pickAndOpen(int box) {
        tap(RewardPopup::kBoxPositions[static_cast<std::size_t>(box)]);
        advanceSeconds(kPickToPrize);
    }
    /// The first label whose parent shows the picture.
    engine::Label* labelOn(const std::string& picture) {
        // The label is found through the picture it lies on. The two text helpers below use the
        // result without a null check, so they may only be called while the popup is on screen.
        for (engine::Label* label : findAll<engine::Label>())
            if (auto* parent = dynamic_cast<engine::ImageNode*>(label->getParent());
                parent != nullptr && parent->getPictureName() == picture)
                return label;
        return nullptr;
    }
    std::string prizeText() { return labelOn("RP_BtnDiamond.png")->getString(); }
    std::string balanceText() { return labelOn("DiamondTopPanelBox.png")->getString(); }
};

TEST_F(RewardPopupTest, ThePrizeIsDrawnAtSetUpWhicheverBoxIsPicked) {
    struct Row {
        std::uint32_t random;
        int box;
        int prize;
    };
    // The prize is 400 plus the remainder of the draw by 101, giving 400 to 500: 100 gives 500 and
    // 101 wraps to 400. The largest draw is 101 × 42524428 + 67, hence 467, which holds only if it
    // is treated as unsigned.
    for (const Row& row : {Row{0, 0, 400}, Row{100, 4, 500}, Row{101, 8, 400}, Row{4294967295u, 7, 467}}) {
        SCOPED_TRACE(row.random);
        // Queued before opening, since the prize is drawn during set-up. It is read before and
        // after the pick to show that the box doesn't change it.
        platform().queueRandom({row.random});
        RewardPopup* popup = openPopup();
        EXPECT_EQ(popup->getPrizeAmount(), row.prize);
        pickAndOpen(row.box);
        EXPECT_EQ(prizeText(), std::to_string(row.prize));
        EXPECT_EQ(popup->getPrizeAmount(), row.prize);
    }
}

TEST_F(RewardPopupTest, TheBalanceReads981UntilItsFirstRefresh) {
    addTotalDiamond(7);
    openPopup();
    // Stops two frames short of the refresh at 0.1 s; the next two frames reach it.
    advanceSeconds(0.1 - 2 * kFrameStep);
    EXPECT_EQ(balanceText(), "981");
    advanceSeconds(2 * kFrameStep);
    EXPECT_EQ(balanceText(), "7");
}

TEST_F(RewardPopupTest, BeforeAPickOnlyABoxIsHitAndASecondBoxIsIgnored) {
    RewardPopup* popup = openPopup();
    advanceSeconds(1.0);
    // On the hidden buttons, off the boxes (Collect's centre lies on the edge of box 1).
    tap(kCollect + engine::Vec2(0, 25));
    tap(kTwoX);
    pressBack();
    EXPECT_EQ(getTotalDiamond(), 0);
    EXPECT_EQ(javaCallsOf("showVideoAd"), 0);
    EXPECT_TRUE(playedEffects().empty());

    tap(RewardPopup::kBoxPositions[1]);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"ui tap (common).mp3", "coin go from bowl.mp3"}));
    tap(RewardPopup::kBoxPositions[2]);
    EXPECT_EQ(played("coin go from bowl.mp3"), 1);
    // The opening scales the parent of the boxes rather than each box, so any one small box leads
    // to the node to watch.
    engine::Node* boxes = nullptr;
    for (engine::ImageNode* image : findAll<engine::ImageNode>())
        if (image->getPictureName() == "RP_Box_Small.png") boxes = image->getParent();
    ASSERT_NE(boxes, nullptr);
    advanceSeconds(0.4 - kFrameStep);
    EXPECT_EQ(boxes->getScaleX(), 1.0f);
    stepFrames(1);
    EXPECT_EQ(boxes->getScaleX(), 0.0f) << "the opening, 0.4 s after the pick";
    advanceSeconds(10.0);
    EXPECT_EQ(popup->getParent(), runningScene()) << "only Collect closes it";
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(RewardPopupTest, CollectCreditsThePrizeAtTheTapAndTheLabelCountsItWhenTheDiamondsLand) {
    platform().queueRandom({50});
    addTotalDiamond(20);
    RewardPopup* popup = openPopup();
    pickAndOpen(3);
    // Drops the sounds of the pick and the opening, leaving only those that follow Collect.
    engine().audio().clearCalls();
    tap(kCollect);
    // A draw of 50 makes a prize of 450, and 20 + 450 = 470. The saved total changes at the tap,
    // while the label keeps 20 until 0.5 s later.
    EXPECT_EQ(getTotalDiamond(), 470);
    advanceSeconds(0.5 - kFrameStep);
    EXPECT_EQ(balanceText(), "20");
    EXPECT_EQ(played("diamond add in uper side.mp3"), 0);
    stepFrames(1);
    EXPECT_EQ(balanceText(), "470");
    EXPECT_EQ(played("diamond add in uper side.mp3"), 1);
    // 0.5 s + 1.1 s = 1.6 s after the tap, less one frame, so the popup must still be there.
    advanceSeconds(1.1 - kFrameStep);
    EXPECT_EQ(popup->getParent(), runningScene());
    stepFrames(1);
    EXPECT_TRUE(findAll<RewardPopup>().empty()) << "removed 1.6 s after the tap";
    EXPECT_EQ(getTotalDiamond(), 470);
}

TEST_F(RewardPopupTest, AQuitJustAfterCollectKeepsThePrize) {
    platform().queueRandom({0});
    openPopup();
    pickAndOpen(0);
    tap(kCollect);
    // Well before the label's update at 0.5 s, so the prize survives the restart only because it
    // was stored at the tap.
    advanceSeconds(0.1);
    restart();
    EXPECT_EQ(getTotalDiamond(), 400);
}

TEST_F(RewardPopupTest, TwoXAsksForAVideoAfterAFifthOfASecondAndItsFlagDoublesThePrizeOnce) {
    platform().queueRandom({0});
    RewardPopup* popup = openPopup();
    pickAndOpen(5);
    tap(kTwoX);
    advanceSeconds(0.2 - kFrameStep);
    EXPECT_EQ(javaCallsOf("showVideoAd"), 0);
    stepFrames(1);
    EXPECT_EQ(javaCallsOf("showVideoAd"), 1);
    EXPECT_EQ(store().getString("TempItem"), kVideoFlag);
    advanceSeconds(1.0);
    EXPECT_EQ(popup->getPrizeAmount(), 400) << "nothing without the flag";

    // The test plays the host's part here. One frame is enough, as the popup looks for the flag
    // while it runs, and it clears the flag on using it.
    store().setBool(kVideoFlag, true);
    stepFrames(1);
    EXPECT_EQ(popup->getPrizeAmount(), 800);
    EXPECT_EQ(prizeText(), "800");
    EXPECT_FALSE(store().getBool(kVideoFlag));
    // Raised a second time to show that a prize already doubled from 400 to 800 stays there.
    store().setBool(kVideoFlag, true);
    stepFrames(5);
    tap(kTwoX);  // scaled to nothing, it cannot be hit
    stepFrames(5);
    EXPECT_EQ(popup->getPrizeAmount(), 800);
    EXPECT_EQ(javaCallsOf("showVideoAd"), 1);
    tap(kCollect);
    EXPECT_EQ(getTotalDiamond(), 800);
}

TEST_F(RewardPopupTest, AFlagLeftFromAnOldVideoDoublesTheNextPopupAndOneRaisedAfterCollectStays) {
    store().setBool(kVideoFlag, true);
    platform().queueRandom({10, 20});
    RewardPopup* popup = openPopup();
    pickAndOpen(6);
    tap(kTwoX);
    stepFrames(1);
    // A draw of 10 gives 410, doubled to 820 within a frame of the tap because the old flag was
    // already up. This prize is never collected.
    EXPECT_EQ(popup->getPrizeAmount(), 820);

    openPopup();
    pickAndOpen(2);
    tap(kTwoX);
    advanceSeconds(1.0);  // the 2X tap holds the touches for a second
    tap(kCollect);
    // The first popup used up the flag, so the second prize, 400 + 20, isn't doubled.
    EXPECT_EQ(getTotalDiamond(), 420);
    // Raised while the popup is still on screen, as it goes only 1.6 s after Collect.
    store().setBool(kVideoFlag, true);
    advanceSeconds(2.0);
    EXPECT_TRUE(store().getBool(kVideoFlag)) << "left for the next popup";
    EXPECT_EQ(getTotalDiamond(), 420);
}

TEST_F(RewardPopupTest, NoTapReachesTheHomeScreenBelowWhileThePopupHoldsItsInput) {
    platform().queueRandom({0});
    MainScreen* home = openScreen<MainScreen>();
    ASSERT_NE(find<RewardPopup>(), nullptr);
    advanceSeconds(2.6);  // Play has risen into place
    tap(RewardPopup::kBoxPositions[7]);
    // The opening holds touches from 0.4 s to 1.6 s after the pick, so the tap at 0.5 s falls
    // inside. The next wait brings the time to 1.7 s, when 2X can be hit.
    advanceSeconds(0.5);
    tap(kPlay);  // during the opening's hold
    advanceSeconds(1.2);
    tap(kTwoX);
    advanceSeconds(0.5);
    tap(kPlay);  // during the 2X tap's hold
    advanceSeconds(0.6);
    tap(kCollect);
    // Still before the popup's removal at 1.6 s.
    advanceSeconds(1.0);
    tap(kPlay);  // during the Collect tap's hold
    advanceSeconds(2.0);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(isMainScreen);
    EXPECT_EQ(getTotalDiamond(), 400);

    ASSERT_TRUE(findAll<RewardPopup>().empty());
    const double tapped = engine().getClock();
    // The same point now starts the scene change, which proves that the earlier taps were aimed at
    // Play and were stopped by the popup.
    tap(kPlay);
    advanceSeconds(2.0);
    expectOneSceneChange("TransitionRoundFade > ModeSelection", tapped, 0.5);
    EXPECT_NE(home, nullptr);
}

}  // namespace
}  // namespace menutest
