// The insufficient-diamond popup driven by real taps: Close only after its pop-in, STORE opening the
// diamond shop, its texts, and taps that must not reach the power shop below.
#include <string>
#include <vector>

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "menus/InsufficientDiamondPopup.h"
#include "menus/MainShop.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

class InsufficientDiamondPopupTest : public PopupTest {
protected:
    // A point off every button, so a tap here starts nothing and shows only whether the popup
    // blocks it, as counted in touchesBelow.
    const engine::Vec2 empty{40, 200};
};

TEST_F(InsufficientDiamondPopupTest, CloseAnswersOnlyAfterItsPopInAndRemovesThePopupHalfASecondLater) {
    InsufficientDiamondPopup* popup = open<InsufficientDiamondPopup>();
    EXPECT_EQ(gameHost->calls().at(0).args.at(0),
              engine::JavaArg(std::string("Hollowfen : InsufficientDiamondPopup")));
    advanceSeconds(0.9);  // grown past its full size, still settling
    tap(worldCentre(popup->getCloseButton()));
    // A tap that is taken makes the popup hold touches at once. A taken Close would also have
    // removed the popup within the next second, so the parent check rules out a late reaction.
    EXPECT_FALSE(popup->getInput().areTouchesHeld()) << "the tap was not taken";
    advanceSeconds(1);
    ASSERT_NE(popup->getParent(), nullptr);

    tap(worldCentre(popup->getCloseButton()));
    EXPECT_TRUE(popup->getInput().areTouchesHeld());
    // Checks at 0.45 s and 0.55 s after the tap bracket the half second: at the first the popup
    // still stands and swallows a tap, at the second it is gone.
    advanceSeconds(0.45);
    tap(empty);
    EXPECT_NE(popup->getParent(), nullptr);
    advanceSeconds(0.1);
    EXPECT_EQ(findAll<InsufficientDiamondPopup>().size(), 0u);
    EXPECT_EQ(touchesBelow, 0);
    // The same tap now counts, which proves that the zero before came from the popup and not from
    // a point where nothing listens.
    tap(empty);
    EXPECT_EQ(touchesBelow, 1);
}

TEST_F(InsufficientDiamondPopupTest, StoreOpensTheDiamondShopOverThePopupAndHoldsTapsForHalfASecond) {
    InsufficientDiamondPopup* popup = open<InsufficientDiamondPopup>();
    advanceSeconds(1.5);
    tap(worldCentre(popup->getStoreButton()));
    EXPECT_TRUE(popup->getInput().areTouchesHeld());
    // Checks at 0.35, 0.45 and 0.55 s after the tap: no shop yet, then exactly one, then touches
    // released. The tap on the empty spot falls inside the hold.
    advanceSeconds(0.35);
    tap(empty);
    EXPECT_EQ(findAll<MainShop>().size(), 0u);
    advanceSeconds(0.1);
    const auto shops = findAll<MainShop>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->getParent(), popup);
    EXPECT_EQ(shops[0]->getLocalZOrder(), 100);
    advanceSeconds(0.1);
    EXPECT_FALSE(popup->getInput().areTouchesHeld());
    EXPECT_EQ(touchesBelow, 0);
    // Closing the diamond shop leaves this popup, whose Close still works.
    advanceSeconds(1.5);
    tap(worldCentre(shops[0]->getCloseButton()));
    advanceSeconds(0.5);
    EXPECT_EQ(findAll<MainShop>().size(), 0u);
    tap(worldCentre(popup->getCloseButton()));
    advanceSeconds(0.6);
    EXPECT_EQ(findAll<InsufficientDiamondPopup>().size(), 0u);
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(InsufficientDiamondPopupTest, TheTitleAndTheMessageFollowTheLanguageAndStoreDoesNot) {
    for (const int language : {0, 2}) {
        SCOPED_TRACE(language);
        LanguageID = language;
        InsufficientDiamondPopup* popup = open<InsufficientDiamondPopup>();
        const bool english = language == 0;
        // Comparing each match with `english` demands the English text for language 0 and a
        // different text for language 2, without fixing the translation's wording.
        EXPECT_EQ(popup->getTitleLabel()->getString() == "Insufficient Diamond", english);
        EXPECT_EQ(popup->getMessageLabel()->getString() ==
                      "Sorry!! You Don't Have Enough Diamonds To Continue The Purchase",
                  english);
        EXPECT_EQ(popup->getStoreLabel()->getString(), "STORE");
        EXPECT_EQ(popup->getTitleLabel()->getFontKind(), engine::FontKind::System);
        popup->removeFromParent();
    }
}

}  // namespace
}  // namespace menutest
