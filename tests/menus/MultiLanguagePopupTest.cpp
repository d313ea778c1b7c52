// The language popup: its tiles and glows, a choice stored and the home screen rebuilt in it, the
// close, and no input reaching anything for half a second after either.
#include <string>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/TouchListener.h"
#include "menus/MainScreen.h"
#include "menus/ModeSelection.h"
#include "menus/MultiLanguagePopup.h"
#include "shell/ScreenHelpers.h"
#include "tests/menus/MenuFixture.h"

namespace menutest {
namespace {

struct TilePlace {
    engine::Vec2 at;
    engine::Vec2 glowAt;
};
constexpr TilePlace kTiles[] = {
    {{113, 847}, {62, 101}}, {{320, 847}, {75, 105}}, {{527, 847}, {62, 97}}, {{113, 601}, {81, 99}},
    {{320, 601}, {74, 122}}, {{527, 601}, {68, 96}},  {{220, 355}, {67, 97}}, {{420, 355}, {61, 99}},
};
constexpr engine::Vec2 kClose{562, 1056};
constexpr engine::Vec2 kBare{320, 100};

class MultiLanguagePopupTest : public MenuTest {
protected:
    /// A new popup at z 10000, as the panel adds it, over a layer counting touches; past the pop-in.
    MultiLanguagePopup* openPopup() {
        MultiLanguagePopup* popup = openOverCountingLayer<MultiLanguagePopup>(10000);
        advanceSeconds(1.5);
        return popup;
    }
    engine::ImageNode* tile(int i) {
        for (engine::ImageNode* image : findAll<engine::ImageNode>())
            if (image->getPictureName() == "Multi_Item_" + std::to_string(i) + ".png") return image;
        return nullptr;
    }
};

TEST_F(MultiLanguagePopupTest, TilesStandInPlaceAndOnlyTheCurrentLanguageGlows) {
    LanguageID = 5;
    openPopup();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        engine::ImageNode* image = tile(i);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getPosition(), kTiles[i].at);
        EXPECT_EQ(image->getScaleX(), 1.0f);
        engine::Node* glow = image->getChildByTag(MultiLanguagePopup::kGlowTag);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->getLocalZOrder(), -1);
        EXPECT_EQ(glow->getPosition(), kTiles[i].glowAt);
        EXPECT_EQ(glow->isVisible(), i == 5);
    }
    tap(kBare);
    EXPECT_EQ(touchesBelow, 0) << "the popup swallows every touch";
}

TEST_F(MultiLanguagePopupTest, ATileStoresItsLanguageAndRebuildsTheHomeScreenInIt) {
    // Language 0 is current at first: choosing it still stores it and rebuilds.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        openPopup();
        const double tapped = engine().getClock();
        tap(kTiles[i].at);
        EXPECT_EQ(LanguageID, i);
        EXPECT_EQ(store().getInt(MultiLanguagePopup::kLanguageKey), i);
        EXPECT_TRUE(tile(i)->getChildByTag(MultiLanguagePopup::kGlowTag)->isVisible());
        EXPECT_FALSE(engine().eventDispatcher().isEnabled());
        advanceSeconds(1.0);
        expectOneSceneChange("MainScreen", tapped, 0.5);
        EXPECT_TRUE(engine().eventDispatcher().isEnabled());
        std::vector<std::string> titles;
        for (engine::ImageNode* image : findAll<engine::ImageNode>())
            if (image->getPictureName().rfind("MS_Title_", 0) == 0) titles.push_back(image->getPictureName());
        EXPECT_EQ(titles, std::vector<std::string>{"MS_Title_" + std::to_string(i) + ".png"});
        // The labels of the screens built from now on: the font file for language 0 only.
        openScreen<ModeSelection>();
        int boxLabels = 0;
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->getFontName() != "Big_Bottom_Typeface_Normal.ttf" && label->getFontName() != kLabelSystemFont)
                continue;
            ++boxLabels;
            EXPECT_EQ(label->getFontKind(), i == 0 ? engine::FontKind::TrueType : engine::FontKind::System);
        }
        EXPECT_GE(boxLabels, 6) << "the names and shares of the three modes";
    }
    // Stored and flushed, but not read back: a new process starts in language 0.
    restart();
    EXPECT_EQ(store().getInt(MultiLanguagePopup::kLanguageKey), 7);
    EXPECT_EQ(LanguageID, 0);
}

TEST_F(MultiLanguagePopupTest, AfterAChoiceOrTheCloseNothingIsHeardForHalfASecond) {
    openPopup();
    tap(kTiles[2].at);
    tap(kTiles[4].at);
    tap(kBare);
    pressBack();
    advanceSeconds(0.5 - kFrameStep);
    tap(kTiles[4].at);
    EXPECT_EQ(LanguageID, 2);
    EXPECT_EQ(touchesBelow, 0);

    MultiLanguagePopup* popup = openPopup();
    tap(kClose);
    EXPECT_FALSE(engine().eventDispatcher().isEnabled());
    tap(kTiles[1].at);
    tap(kBare);
    EXPECT_EQ(LanguageID, 2);
    advanceSeconds(0.5 - kFrameStep);
    EXPECT_EQ(popup->getParent(), runningScene());
    stepFrames(1);
    EXPECT_TRUE(findAll<MultiLanguagePopup>().empty());
    EXPECT_TRUE(changes.empty());
    tap(kBare);
    EXPECT_EQ(touchesBelow, 1) << "the chooser below is live again";
}

}  // namespace
}  // namespace menutest
