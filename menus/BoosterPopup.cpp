// The power shop's set-up, rows and purchases.
#include "menus/BoosterPopup.h"

#include <cstddef>
#include <limits>

#include "engine/Actions.h"
#include "engine/Engine.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"
#include "menus/DiamondTopPanel.h"
#include "menus/InsufficientDiamondPopup.h"
#include "menus/MainShop.h"
#include "menus/PopupEntrance.h"
#include "menus/ScreenExit.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"

namespace {

// Sells four powers for diamonds. The set-up attaches the input, takes the backdrop and content
// layer from the entrance, then builds the top box and the rows, whose nodes and values lie in
// parallel arrays indexed by row. An accepted tap holds further touches for a while, so that its
// delayed close or shop opening comes first. A purchase checks the owned count and the balance,
// stores both new values in one group, and only then changes the count label and starts the
// diamond flight.
constexpr engine::Colour4B kOutline{133, 0, 0, 255};
// Index for index with kRowPowers: the first text belongs to power 89987, the second to 89989.
// Reordering one table without the other would sell a different power from the one described.
constexpr std::array<const char*, BoosterPopup::kRowCount> kDescriptions{
    "Joker Will Help You To Put Any Block At Any Place.",
    "X-Ray Will Show You The Right Path From Start To Finish Line.",
    "Magnifier Will Show You The Right Block At Specific Location.",
    "Destroyer Will Destroy Any Block & Make It Empty.",
};
// Plate positions in the content layer, top row first, so the index order here is also the order
// on screen.
constexpr std::array<engine::Vec2, BoosterPopup::kRowCount> kRowPositions{
    engine::Vec2{311, 787}, engine::Vec2{311, 663}, engine::Vec2{311, 537}, engine::Vec2{311, 414}};
// Longer than kTapDelay on purpose of order: the close or shop opening comes 0.4 s after the tap,
// while touches are still held for another 0.6 s, so a second tap cannot start it twice.
constexpr float kTapHold = 1.0f;
constexpr float kTapDelay = 0.4f;
// Above the top box, which lies at z 12, so a shop or notice covers the whole popup.
constexpr int kOverZ = 100;

}  // namespace

BoosterPopup* BoosterPopup::create() { return engine::make<BoosterPopup>(); }

void BoosterPopup::update(float /*dt*/) {}

bool BoosterPopup::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::BoosterPopup);
    input_.attach(this, DispatcherAtSetUp::LeaveAsIs);
    const PopupEntrance entrance = PopupEntrance::build(this);
    backdrop_ = entrance.backdrop();
    contentLayer_ = entrance.content();
    // Needs contentLayer_ from the lines above, since the panel, the title and the rows are all
    // added to it.
    Create_PlayArea();
    return true;
}

// Meant to run once, from init: a second run would add a second set of nodes and leave the member
// pointers on the newer ones.
void BoosterPopup::Create_PlayArea() {
    topLayer_ = DiamondTopPanel::create("PackageSelectionDiamond.png", {26, 23});
    addChild(topLayer_, 12);

    shopPanel_ = addFrameImage(contentLayer_, "BOOST_Popup.png", 312, 623);
    titlePlate_ = addFrameImage(contentLayer_, "BOOST_Title.png", 315, 919);
    // The title keeps its own font in every language.
    engine::Label* title = engine::Label::withFont(MultiLanguage("Super Power"), "Big_Bottom_Typeface_Normal.ttf", 30,
                                                   {}, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
    title->setOverflow(engine::LabelOverflow::ResizeHeight);
    title->setPosition(316, 932);
    contentLayer_->addChild(title);

    closeButton_ = addFrameImage(contentLayer_, "RP_CloseBtn.png", 560, 900);
    PopupItemEffect(closeButton_, 0.3f, 0.5f, true);

    // Filled before the rows are built, because the labels below read both arrays. buy() charges
    // the same prices_ entry that the label shows, so the displayed and the charged price agree.
    for (std::size_t i = 0; i < kRowCount; ++i) {
        prices_[i] = kPrice;
        descriptions_[i] = kDescriptions[i];
    }

    for (std::size_t i = 0; i < kRowCount; ++i) {
        const auto row = static_cast<float>(i);
        engine::ImageNode* plate = addFrameImage(contentLayer_, "BOOST_Panel.png", 0, 0);
        rowPlates_[i] = plate;
        // The pop-in and the bounce run at once, as they always have.
        PopupItemEffect(plate, 0.3f, 0.1f * row, true);
        // Row 0 waits 0.5 s and row 3 waits 2 s before the 0.3 s bounce to full scale, so the rows
        // settle one after another and the last one is done after 2.3 s.
        plate->runAction(engine::Sequence::create(
            engine::Delay::create(0.5f * (row + 1)),
            engine::Eased::create(engine::Easing::BounceOut, engine::ScaleTo::create(0.3f, 1.0f))));
        const engine::Size size = plate->getContentSize();

        // The image names count from 1 while the rows count from 0: row 0 loads BOOST_Item1.png.
        powerIcons_[i] = addFrameImage(plate, engine::formatText("BOOST_Item%d.png", static_cast<int>(i) + 1),
                                       size.width / 2 - 170, size.height / 2);
        countBadges_[i] = addFrameImage(powerIcons_[i], "PowerRound.png", 23, 10);
        const engine::Size badge = countBadges_[i]->getContentSize();
        // The stored count is read once, here. Later purchases in this popup rewrite the label in
        // buy(), so a count changed elsewhere while the popup is up does not show.
        countLabels_[i] = CreateLabel(countBadges_[i], engine::formatText("%d", getPowerValue(kRowPowers[i])),
                                      "ARLRDBD.ttf", 24, {badge.width / 2 + 1.5f, badge.height / 2}, badge,
                                      {0, 0, 0, 255}, 0, -1, engine::TextHAlignment::Centre,
                                      engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);

        // This price plate is the only part of the row that takes a tap. The word Buy is a sibling
        // 50 units higher, not a child of it, and is not tested.
        buyPlates_[i] = addFrameImage(plate, "BOOST_DiamondPanel.png", size.width / 2 + 150, size.height / 2 - 20);

        buyLabels_[i] = engine::Label::withFont(MultiLanguage("Buy"), "ARLRDBD.ttf", 35, {500, 40},
                                                engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
        buyLabels_[i]->setSystemFontName(kLabelSystemFont);
        buyLabels_[i]->setOverflow(engine::LabelOverflow::ResizeHeight);
        buyLabels_[i]->enableOutline(kOutline, 2);
        buyLabels_[i]->setPosition(size.width / 2 + 150, size.height / 2 + 30);
        plate->addChild(buyLabels_[i]);

        const engine::Size buy = buyPlates_[i]->getContentSize();
        priceLabels_[i] = engine::Label::withFont(engine::formatText("%d", prices_[i]), "ARLRDBD.ttf", 30, {500, 40},
                                                  engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
        priceLabels_[i]->enableOutline(kOutline, 2);
        priceLabels_[i]->setOverflow(engine::LabelOverflow::ResizeHeight);
        priceLabels_[i]->setPosition(buy.width / 2 - 15, buy.height / 2 + 3);
        buyPlates_[i]->addChild(priceLabels_[i]);

        // Shown as they stand in every language.
        descriptionLabels_[i] = engine::Label::withFont(descriptions_[i], "ARLRDBD.ttf", 20, {210, 100},
                                                        engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
        descriptionLabels_[i]->enableOutline({255, 255, 255, 255}, 2);
        descriptionLabels_[i]->setLineHeight(25);
        descriptionLabels_[i]->setTextColour(kOutline);
        descriptionLabels_[i]->setOverflow(engine::LabelOverflow::ResizeHeight);
        descriptionLabels_[i]->setPosition(size.width / 2 - 20, size.height / 2);
        plate->addChild(descriptionLabels_[i]);
    }
    // The plates were made at (0, 0). Everything in a row is laid out in its plate's own space, so
    // placing the plate last carries the whole row along.
    for (std::size_t i = 0; i < kRowCount; ++i) rowPlates_[i]->setPosition(kRowPositions[i]);
}

engine::Label* BoosterPopup::getTotalLabel() const { return topLayer_->getBalanceLabel(); }

bool BoosterPopup::onTouchesBegan(const engine::Touch& touch) {
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    // The point goes into the popup's space for touchPoint_ and back to world space, which is what
    // isTapped is given.
    const engine::Vec2 world = convertToWorldSpace(touchPoint_);
    if (isTapped(closeButton_, world.x, world.y, false)) {
        Touch_Method(kTapHold);
        TapSound();
        TapEffect(closeButton_);
        // The wait is an action of the close image, which belongs to this popup's own tree, so it
        // does not depend on another node staying alive.
        closeButton_->runAction(engine::Sequence::create(engine::Delay::create(kTapDelay),
                                                         engine::Callback::create([this] { removeFromParent(); })));
    }
    // The balance label and the plus sign both lead to the diamond shop, and the tap effect goes
    // to the label whichever of them was touched.
    engine::Label* total = topLayer_->getBalanceLabel();
    if (isTapped(total, world.x, world.y, false) || isTapped(topLayer_->getPlusSign(), world.x, world.y, false)) {
        Touch_Method(kTapHold);
        TapSound();
        TapEffect(total);
        // The shop is created only when the wait ends, and not at all if the screen has taken its
        // exit by then.
        ScreenExit::runIfStillStanding(total, kTapDelay, [this] {
            if (MainShop* shop = MainShop::create()) addChild(shop, kOverZ);
        });
    }
    // Stops at the first plate under the touch, so one touch buys at most one power.
    for (int row = 0; row < kRowCount; ++row) {
        if (isTapped(buyPlates_[static_cast<std::size_t>(row)], world.x, world.y, false)) {
            buy(row);
            break;
        }
    }
    return true;
}

// Both refusals come before the first write, so they leave the count and the balance as they were,
// and the touch hold runs out by itself. With 12 diamonds and 3 of the power owned, a purchase
// stores 4 and 7.
void BoosterPopup::buy(int row) {
    const auto i = static_cast<std::size_t>(row);
    // No further tap is taken until this purchase is settled.
    Touch_Method(kTapHold);
    TapEffect(buyPlates_[i]);
    TapSound();
    const int power = kRowPowers[i];
    const int owned = getPowerValue(power);
    // A count at the int limit cannot take one more: the sale is refused, so nothing is paid for
    // a power that is not given.
    if (owned == std::numeric_limits<int>::max()) return;
    // A balance equal to the price is enough: 5 diamonds buy a power and leave 0, while 4 open the
    // notice.
    if (getTotalDiamond() < prices_[i]) {
        if (InsufficientDiamondPopup* notice = InsufficientDiamondPopup::create()) addChild(notice, kOverZ);
        return;
    }
    // The power and its price reach the disk together; the balance shows the debit when the
    // diamonds land.
    writeTogether([&] {
        // Adding one cannot overflow here, because a count at the int limit has already returned
        // above.
        setPowerValue(power, owned + 1);
        addTotalDiamond(-prices_[i]);
    });
    countLabels_[i]->setString(engine::formatText("%d", owned + 1));
    // The buy plate's position counts in its row plate's space. It goes through the parent to
    // world space and then into the popup's, since the popup is the node handed to the flight.
    const engine::Vec2 from = convertToNodeSpace(buyPlates_[i]->getParent()->convertToWorldSpace(buyPlates_[i]->getPosition()));
    topLayer_->flyIn(this, from, -prices_[i]);
}

void BoosterPopup::onTouchesMoved(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void BoosterPopup::onTouchesEnded(const engine::Touch& touch) { touchPoint_ = convertToNodeSpace(touch.getLocation()); }

void BoosterPopup::onKeyReleased(engine::KeyCode /*key*/) {}

void BoosterPopup::Touch_Method(float seconds) { input_.holdTouchesFor(seconds); }
void BoosterPopup::EnableKeyBack() { input_.enableKeyBack(); }
void BoosterPopup::DisableKeyBack() { input_.disableKeyBack(); }
void BoosterPopup::EnableTouch() { input_.releaseTouches(); }
// Unlike Touch_Method this gives no duration, so a caller that uses it should pair it with
// EnableTouch.
void BoosterPopup::DisableTouch() { input_.holdTouches(); }

// The key is built from the power tag, as in "BoosterValue_89987". The rows and purchases above do
// not call this pair; they go through getPowerValue and setPowerValue.
int BoosterPopup::getBoosterValue(int power) {
    return engine::Engine::get().settings().getInt(engine::formatText("BoosterValue_%d", power));
}

void BoosterPopup::setBoosterValue(int power, int value) {
    engine::SettingsStore& store = engine::Engine::get().settings();
    store.setInt(engine::formatText("BoosterValue_%d", power), value);
    // Flushed on each call, so the value does not wait for a later save; many calls in a row mean
    // as many flushes.
    store.flush();
}
