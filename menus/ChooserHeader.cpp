// The choosers' shared header.
#include "menus/ChooserHeader.h"

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "menus/ButtonPanel.h"
#include "menus/MainShop.h"
#include "menus/ScreenExit.h"
#include "shell/GameGlobals.h"
#include "shell/ScreenHelpers.h"

namespace {

// Builds the choosers' header in steps and runs its diamond group. build places the images and
// leaves both labels null; addDiamondLabel must follow before the group is tested or opened, as
// both use the counter. A tap found by isDiamondGroupTapped leads to openDiamondShop, whose wait
// runs on the diamond icon and makes the tap test fail until it is over.
constexpr const char* kHeaderFont = "ARLRDBD.ttf";
constexpr engine::Colour4B kWhiteText{255, 255, 255, 255};

}  // namespace

ChooserHeader ChooserHeader::build(engine::Node* content) {
    ChooserHeader header;
    header.panel = addFrameImage(content, "SubLevelPanel.png", 320, 1065);
    // IPAD_CHANGE shifts this image alone to the left; the others have fixed places.
    header.backButton = addFrameImage(content, "SettingPopup_Back.png", static_cast<float>(66 - IPAD_CHANGE), 1071);
    header.diamondIcon = addFrameImage(content, "PackageSelectionDiamond.png", 527, 1069);
    // A child of the panel, so (718, 80) counts from the panel and not from the content layer like
    // the places above.
    header.plusIcon = addFrameImage(header.panel, "DiamondTopPanelPlus.png", 718, 80);
    return header;
}

void ChooserHeader::addDiamondLabel(engine::Node* content, const std::string& text) {
    diamondLabel = CreateLabel(content, text, kHeaderFont, 30, {573, 1072}, {50, 30}, kWhiteText, 0, -1,
                               engine::TextHAlignment::Centre, engine::TextVAlignment::Centre,
                               engine::LabelOverflow::Shrink);
}

void ChooserHeader::addTitle(engine::Node* content, const std::string& text) {
    titleLabel = engine::Label::withFont(text, kHeaderFont, 40, {288, 100}, engine::TextHAlignment::Centre,
                                         engine::TextVAlignment::Centre);
    titleLabel->setPosition(332, 1080);
    titleLabel->setTextColour(kWhiteText);
    titleLabel->setOverflow(engine::LabelOverflow::Shrink);
    titleLabel->setLineHeight(35);
    content->addChild(titleLabel, 0, -1);
}

bool ChooserHeader::isDiamondGroupTapped(float worldX, float worldY) const {
    return (isTapped(diamondIcon, worldX, worldY, false) || isTapped(diamondLabel, worldX, worldY, false) ||
            isTapped(plusIcon, worldX, worldY, false)) &&
           diamondIcon->getNumberOfRunningActions() == 0;
}

void ChooserHeader::openDiamondShop(engine::Node* chooser) const {
    // Under a popup of the chooser's panel the shop would open unseen and swallow every tap.
    if (ButtonPanel::isPopupOpenOn(chooser)) return;
    TapSound();
    TapEffect(diamondIcon);
    TapEffect(diamondLabel);
    TapEffect(plusIcon);
    // Run by the icon, whose running actions keep a second tap from opening a second shop.
    ScreenExit::runIfStillStanding(diamondIcon, 0.4f, [chooser] {
        // Asked again because a tap on the panel can open a popup during the 0.4 s wait.
        if (ButtonPanel::isPopupOpenOn(chooser)) return;
        if (MainShop* shop = MainShop::create()) chooser->addChild(shop, kShopZ);
    });
}
