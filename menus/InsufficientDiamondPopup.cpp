// The insufficient-diamond popup's set-up and taps.
#include "menus/InsufficientDiamondPopup.h"

#include "engine/Actions.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "menus/MainShop.h"
#include "menus/PopupEntrance.h"
#include "menus/ScreenExit.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/LocalZOrderAction.h"
#include "shell/ScreenHelpers.h"

namespace {

// Shows a message with two ways on: close the popup, or open the main shop on top of it. The
// visible parts hang from the entrance's content layer, and touches are converted to that layer's
// space before they are tested against the buttons. Either button first holds further touches,
// then acts after a shorter delay, which leaves time for the tap effect. Closing removes the popup
// itself, while the shop is added as its child.
constexpr engine::Colour4B kOutline{133, 0, 0, 255};
// Each hold is longer than its delay: touches are held 1.0 s for a removal at 0.5 s, and 0.5 s for
// a shop that opens at 0.4 s. Keep that order when changing them, or a second tap could get in
// before the first has taken effect.
constexpr float kCloseHold = 1.0f;
constexpr float kCloseDelay = 0.5f;
constexpr float kStoreHold = 0.5f;
constexpr float kStoreDelay = 0.4f;
constexpr int kShopZ = 100;

}  // namespace

InsufficientDiamondPopup* InsufficientDiamondPopup::create() { return engine::make<InsufficientDiamondPopup>(); }

bool InsufficientDiamondPopup::init() {
    if (!engine::Layer::init()) return false;
    announceScreen(AnalyticsScreen::InsufficientDiamondPopup);
    input_.attach(this, DispatcherAtSetUp::LeaveAsIs);

    const PopupEntrance entrance = PopupEntrance::build(this);
    backdrop_ = entrance.backdrop();
    // The panel, labels and buttons are added to this layer, so their positions and bounding boxes
    // are in its space, not the popup's.
    contentLayer_ = entrance.content();

    panel_ = addFrameImage(contentLayer_, "Insufficient_Diamond_Popup.png", 312, 557);
    diamondPlate_ = addFrameImage(contentLayer_, "Insufficient_DiamondPanel.png", 283, 696);

    titleLabel_ = engine::Label::withFont(MultiLanguage("Insufficient Diamond"), "Big_Bottom_Typeface_Normal.ttf", 35,
                                          {}, engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
    titleLabel_->setSystemFontName(kLabelSystemFont);
    titleLabel_->setPosition(284, 700);
    titleLabel_->enableOutline(kOutline, 2);
    titleLabel_->setOverflow(engine::LabelOverflow::Shrink);
    contentLayer_->addChild(titleLabel_);
    // The third argument rises from 0.1 for the title to 0.2 for the store button and 0.3 for the
    // close button, which staggers their entrances.
    PopupItemEffect(titleLabel_, 0.3f, 0.1f, true);

    // The text box is 395 by 100 with shrinking on, so a longer translation is made smaller to
    // fit.
    messageLabel_ = engine::Label::withFont(MultiLanguage("Sorry!! You Don't Have Enough Diamonds To Continue The Purchase"),
                                            "ARLRDBD.ttf", 25, {395, 100}, engine::TextHAlignment::Centre,
                                            engine::TextVAlignment::Centre);
    messageLabel_->setSystemFontName(kLabelSystemFont);
    messageLabel_->setTextColour({99, 60, 0, 255});
    messageLabel_->setPosition(376, 552);
    messageLabel_->enableBold();
    messageLabel_->setOverflow(engine::LabelOverflow::Shrink);
    contentLayer_->addChild(messageLabel_);

    diamondBag_ = addFrameImage(contentLayer_, "Insufficient_DiamondBag.png", 141, 551);

    storeButton_ = addFrameImage(contentLayer_, "Insufficient_Diamond_Btn.png", 312, 412);
    PopupItemEffect(storeButton_, 0.3f, 0.2f, true);
    // The symbol and the word are children of the button, so they follow its entrance and its tap
    // effect, and their positions count from the button's corner.
    buttonSymbol_ = addFrameImage(storeButton_, "Insufficient_Diamond_BtnSymbol.png", 44, 36);
    // Not translated: the word reads the same in every language.
    storeLabel_ = engine::Label::withFont("STORE", "ARLRDBD.ttf", 30);
    storeLabel_->setTextColour({255, 255, 255, 255});
    storeLabel_->setPosition(128, 37);
    storeLabel_->enableOutline(kOutline, 2);
    storeButton_->addChild(storeLabel_);

    closeButton_ = addFrameImage(contentLayer_, "RP_CloseBtn.png", 563, 695);
    PopupItemEffect(closeButton_, 0.3f, 0.3f, true);
    return true;
}

bool InsufficientDiamondPopup::onTouchesBegan(const engine::Touch& touch) {
    // This point is the one tested, since a bounding box is given in the space of the node's
    // parent. The popup-space point below is only recorded.
    contentTouchPoint_ = contentLayer_->convertToNodeSpace(touch.getLocation());
    touchPoint_ = convertToNodeSpace(touch.getLocation());
    // Close answers only once its pop-in has ended, so that a tap cannot catch it half grown.
    if (closeButton_->getBoundingBox().containsPoint(contentTouchPoint_) && closeButton_->getNumberOfRunningActions() == 0) {
        TapSound();
        TapEffect(closeButton_);
        Touch_Method(kCloseHold);
        contentLayer_->runAction(engine::Sequence::create(engine::Delay::create(kCloseDelay),
                                                          engine::Callback::create([this] { removeFromParent(); })));
        // Returns here so that the same touch is not tested against the store button as well.
        return true;
    }
    // Unlike the close button, this one does not wait for its running actions to end, so it can be
    // tapped during its entrance.
    if (storeButton_->getBoundingBox().containsPoint(contentTouchPoint_)) {
        TapSound();
        TapEffect(storeButton_);
        Touch_Method(kStoreHold);
        ScreenExit::runIfStillStanding(this, kStoreDelay, [this] {
            // If the shop cannot be made, nothing is added, and the popup answers touches again
            // when the hold ends. As a child, the shop is removed together with the popup.
            if (MainShop* shop = MainShop::create()) addChild(shop, kShopZ);
        });
    }
    // Claims touches that hit neither button too.
    return true;
}

void InsufficientDiamondPopup::onTouchesMoved(const engine::Touch& touch) {
    contentTouchPoint_ = contentLayer_->convertToNodeSpace(touch.getLocation());
    touchPoint_ = convertToNodeSpace(touch.getLocation());
}

void InsufficientDiamondPopup::onTouchesEnded(const engine::Touch& touch) {
    contentTouchPoint_ = contentLayer_->convertToNodeSpace(touch.getLocation());
    touchPoint_ = convertToNodeSpace(touch.getLocation());
}

// Ignores whatever key arrives, so switching the key listener on does not let the back key close
// the popup.
void InsufficientDiamondPopup::onKeyReleased(engine::KeyCode /*key*/) {}

void InsufficientDiamondPopup::Touch_Method(float seconds) { input_.holdTouchesFor(seconds); }
void InsufficientDiamondPopup::EnableTouch() { input_.releaseTouches(); }
void InsufficientDiamondPopup::DisableTouch() { input_.holdTouches(); }
void InsufficientDiamondPopup::EnableKeyBack() { input_.enableKeyBack(); }
void InsufficientDiamondPopup::DisableKeyBack() { input_.disableKeyBack(); }

// Moves the image to a point in its parent's space in 0.45 s, overshooting slightly before it
// settles, and then sets its z-order to 1. Touches are held for 0.5 s, so the move is over before
// another touch is handled.
void InsufficientDiamondPopup::Touch_End_MovingSprite(engine::ImageNode* image, engine::Vec2 point) {
    Touch_Method(0.5f);
    image->runAction(engine::Sequence::create(
        engine::Eased::create(engine::Easing::BackOut, engine::MoveTo::create(0.45f, point)),
        LocalZOrderAction::create(1)));
}
