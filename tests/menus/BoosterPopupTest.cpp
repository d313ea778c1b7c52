// The power shop driven by real taps: its rows, purchases and what they store, the notice of too
// few diamonds, the way to the diamond shop, and taps that must not reach the screen below.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "menus/BoosterPopup.h"
#include "menus/DiamondTopPanel.h"
#include "menus/InsufficientDiamondPopup.h"
#include "menus/MainShop.h"
#include "shell/PowerType.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

constexpr const char* kLandingSound = "diamond add in uper side.mp3";
// Index of POWER_XRAY in BoosterPopup::kRowPowers, whose order the first test pins. If the rows
// were reordered, the purchase tests would tap one power and check another.
constexpr int kXRayRow = 1;

// The purchase tests keep one order: set the store, open the popup, wait out the pop-ins, then
// tap. A tap aims at where a plate is at that moment, so tapping a row still in motion would make
// the result depend on the animation.
class BoosterPopupTest : public PopupTest {
protected:
    /// Past every pop-in and bounce of the rows (the last ends at 2.3 s) and Close's (1.4 s).
    void waitForPopIns() { advanceSeconds(2.5); }
    void tapBuy(BoosterPopup* shop, int row) { tap(worldCentre(shop->getBuyPlate(row))); }
    // Adds the difference, because stored diamonds survive restartProcess and earlier rounds of a
    // loop. With 4 held, setTotal(5) adds 1; a lower target adds a negative amount.
    void setTotal(int total) { addTotalDiamond(total - getTotalDiamond()); }
};

TEST_F(BoosterPopupTest, RowsShowThePowersInTableOrderWithTheirCountsPriceAndUntranslatedDescriptions) {
    const std::vector<int> powers = {POWER_JOCKER, POWER_XRAY, POWER_MAGNIFIER, POWER_DESTROYER};
    EXPECT_EQ(std::vector<int>(BoosterPopup::kRowPowers.begin(), BoosterPopup::kRowPowers.end()), powers);
    // Stores 11, 22, 33 and 44, all different, so a row that showed another power's count would
    // fail.
    for (int i = 0; i < 4; ++i) setPowerValue(powers[static_cast<std::size_t>(i)], 11 * (i + 1));
    LanguageID = 3;
    BoosterPopup* shop = open<BoosterPopup>();
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : BoosterPopup")));
    const std::vector<std::string> descriptions = {
        "Joker Will Help You To Put Any Block At Any Place.",
        "X-Ray Will Show You The Right Path From Start To Finish Line.",
        "Magnifier Will Show You The Right Block At Specific Location.",
        "Destroyer Will Destroy Any Block & Make It Empty.",
    };
    const std::vector<float> heights = {787, 663, 537, 414};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shop->getCountLabel(i)->getString(), std::to_string(11 * (i + 1)));
        EXPECT_EQ(shop->getDescriptionLabel(i)->getString(), descriptions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(shop->getRowPlate(i)->getPosition(), engine::Vec2(311, heights[static_cast<std::size_t>(i)]));
        EXPECT_EQ(shop->getBuyPlate(i)->getParent(), shop->getRowPlate(i));
    }
    std::vector<std::string> texts;
    for (engine::Label* label : findAll<engine::Label>()) texts.push_back(label->getString());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 4) << "the four prices";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Buy"), 0) << "translated";
    EXPECT_EQ(shop->getTopPanel()->getLocalZOrder(), 12);
}

TEST_F(BoosterPopupTest, ABuyStoresThePowerAndItsPriceAtTheTapAndShowsTheDebitWhenTheDiamondsLand) {
    // Exactly the price of 5, the smallest total that can pay; the sale leaves 0.
    setTotal(5);
    setPowerValue(POWER_XRAY, 2);
    BoosterPopup* shop = open<BoosterPopup>();
    waitForPopIns();
    tapBuy(shop, kXRayRow);
    EXPECT_EQ(getPowerValue(POWER_XRAY), 3);
    EXPECT_EQ(getTotalDiamond(), 0);
    EXPECT_EQ(shop->getCountLabel(kXRayRow)->getString(), "3");
    // The two waits bracket the landing: nothing at 0.45 s after the tap, label and sound both
    // done by 0.55 s.
    advanceSeconds(0.45);
    EXPECT_EQ(shop->getTotalLabel()->getString(), "5") << "the old total until the diamonds land";
    EXPECT_EQ(played(kLandingSound), 0);
    advanceSeconds(0.1);
    EXPECT_EQ(shop->getTotalLabel()->getString(), "0");
    EXPECT_EQ(played(kLandingSound), 1);
}

// At the cap the sale is refused whatever the total: nothing is paid, no notice opens, and the
// count one below the cap still sells up to it.
TEST_F(BoosterPopupTest, APowerOwnedAtTheIntLimitIsNotSoldAndNothingIsDebited) {
    constexpr int kCap = std::numeric_limits<int>::max();
    // 5 could pay and 4 could not. With 4 the notice would normally open, so that round shows that
    // the cap is tested ahead of the price.
    for (const int total : {5, 4}) {
        SCOPED_TRACE(total);
        restartProcess();
        setTotal(total);
        setPowerValue(POWER_XRAY, kCap);
        BoosterPopup* shop = open<BoosterPopup>();
        waitForPopIns();
        tapBuy(shop, kXRayRow);
        // Well past the landing at about half a second, so a late debit or sound would be caught
        // too.
        advanceSeconds(1.0);
        EXPECT_EQ(getPowerValue(POWER_XRAY), kCap);
        EXPECT_EQ(getTotalDiamond(), total);
        EXPECT_EQ(shop->getCountLabel(kXRayRow)->getString(), std::to_string(kCap));
        EXPECT_EQ(shop->getTotalLabel()->getString(), std::to_string(total));
        EXPECT_TRUE(findAll<InsufficientDiamondPopup>().empty());
        EXPECT_EQ(played(kLandingSound), 0);
    }
    restartProcess();
    setTotal(5);
    // One below the cap: the sale adds 1 and lands exactly on it without overflowing.
    setPowerValue(POWER_XRAY, kCap - 1);
    BoosterPopup* shop = open<BoosterPopup>();
    waitForPopIns();
    tapBuy(shop, kXRayRow);
    EXPECT_EQ(getPowerValue(POWER_XRAY), kCap);
    EXPECT_EQ(getTotalDiamond(), 0);
    EXPECT_EQ(shop->getCountLabel(kXRayRow)->getString(), std::to_string(kCap));
}

TEST_F(BoosterPopupTest, AQuitRightAfterABuyKeepsBothThePowerAndItsPrice) {
    setTotal(5);
    BoosterPopup* shop = open<BoosterPopup>();
    waitForPopIns();
    tapBuy(shop, kXRayRow);
    // Still before the landing, so after the restart the values can only come from what the tap
    // itself stored.
    advanceSeconds(0.1);
    restartProcess();
    EXPECT_EQ(getPowerValue(POWER_XRAY), 1);
    EXPECT_EQ(getTotalDiamond(), 0);
}

TEST_F(BoosterPopupTest, TooFewDiamondsOpenTheNoticeOverTheShopAndChangeNothing) {
    for (int row = 0; row < BoosterPopup::kRowCount; ++row) {
        SCOPED_TRACE(row);
        setTotal(4);
        BoosterPopup* shop = open<BoosterPopup>();
        waitForPopIns();
        tapBuy(shop, row);
        const auto notices = findAll<InsufficientDiamondPopup>();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->getParent(), shop);
        EXPECT_EQ(notices[0]->getLocalZOrder(), 100);
        EXPECT_EQ(getTotalDiamond(), 4);
        EXPECT_EQ(getPowerValue(BoosterPopup::kRowPowers[static_cast<std::size_t>(row)]), 0);
        advanceSeconds(1);
        EXPECT_EQ(shop->getTotalLabel()->getString(), "4");
        // No restart separates the rounds, so the popup must go, taking its notice along, or the
        // next round would find two notices.
        shop->removeFromParent();
    }
}

TEST_F(BoosterPopupTest, ASecondBuyWithinTheSecondIsIgnoredSoTheTotalNeverGoesBelowZero) {
    // Pays for one purchase and leaves 4. A second tap that got through would either take the
    // total to -1 or open the notice, and the checks below exclude both.
    setTotal(9);
    BoosterPopup* shop = open<BoosterPopup>();
    waitForPopIns();
    tapBuy(shop, 0);
    // The diamonds have landed by now but the second is not over, so the landing does not end the
    // lock. The tap on row 2 shows that it covers the other rows as well.
    advanceSeconds(0.6);
    tapBuy(shop, 0);
    tapBuy(shop, 2);
    advanceSeconds(1);
    EXPECT_EQ(getTotalDiamond(), 4);
    EXPECT_EQ(getPowerValue(POWER_JOCKER), 1);
    EXPECT_EQ(getPowerValue(POWER_MAGNIFIER), 0);
    EXPECT_EQ(shop->getTotalLabel()->getString(), "4");
    EXPECT_EQ(findAll<InsufficientDiamondPopup>().size(), 0u);
}

TEST_F(BoosterPopupTest, TheTopBoxOpensTheDiamondShopOverThePopupAfterFourTenths) {
    for (const bool plus : {true, false}) {
        SCOPED_TRACE(plus ? "plus sign" : "total");
        BoosterPopup* shop = open<BoosterPopup>();
        waitForPopIns();
        tap(worldCentre(plus ? static_cast<engine::Node*>(shop->getTopPanel()->getPlusSign()) : shop->getTotalLabel()));
        // Brackets the delay: no shop at 0.35 s, one at 0.45 s.
        advanceSeconds(0.35);
        EXPECT_EQ(findAll<MainShop>().size(), 0u);
        advanceSeconds(0.1);
        const auto shops = findAll<MainShop>();
        ASSERT_EQ(shops.size(), 1u);
        EXPECT_EQ(shops[0]->getParent(), shop);
        EXPECT_EQ(shops[0]->getLocalZOrder(), 100);
        shop->removeFromParent();
    }
}

TEST_F(BoosterPopupTest, NoTapFallsThroughWhileTheInputIsOffAndCloseRemovesThePopup) {
    setTotal(20);
    BoosterPopup* shop = open<BoosterPopup>();
    // A point clear of the shop's controls. The last tap here does reach the screen below once the
    // popup is gone, so the earlier zero count means that the popup swallowed the touches.
    const engine::Vec2 empty{40, 200};
    tap(empty);
    waitForPopIns();

    // Starts the second without input. Of the 20 diamonds 15 remain, so the later taps on this
    // plate fail because of the lock and not for lack of funds.
    tapBuy(shop, 3);
    advanceSeconds(0.5);
    tap(empty);
    tapBuy(shop, 3);
    tap(worldCentre(shop->getCloseButton()));
    // 1.1 s after the purchase, so input is back. The popup still being there shows that the tap
    // on Close was dropped, not merely postponed.
    advanceSeconds(0.6);
    EXPECT_EQ(getPowerValue(POWER_DESTROYER), 1);
    ASSERT_NE(shop->getParent(), nullptr);

    tap(worldCentre(shop->getCloseButton()));
    // Close has been tapped but the popup stays until about 0.4 s, and until then it must neither
    // sell nor let a touch through.
    advanceSeconds(0.35);
    tap(empty);
    tapBuy(shop, 3);
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(getPowerValue(POWER_DESTROYER), 1);
    advanceSeconds(0.1);
    EXPECT_EQ(findAll<BoosterPopup>().size(), 0u);
    tap(empty);
    EXPECT_EQ(touchesBelow, 1);
}

}  // namespace
}  // namespace menutest
