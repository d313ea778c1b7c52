// The shortcut panel: what each image opens and where, the leaderboard call, the order of the hit
// tests, the listeners, and which popups let taps through to it.
#include <functional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/EventDispatcher.h"
#include "engine/ImageNode.h"
#include "engine/KeyListener.h"
#include "engine/TouchListener.h"
#include "menus/AchivementPopup.h"
#include "menus/BoosterPopup.h"
#include "menus/ButtonPanel.h"
#include "menus/DailyChallengePopup.h"
#include "menus/GridSelection.h"
#include "menus/LevelSelection.h"
#include "menus/MultiLanguagePopup.h"
#include "menus/ScreenExit.h"
#include "menus/SettingPopup.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "tests/menus/PopupFixture.h"

namespace menutest {
namespace {

constexpr float kButtonY = 938.0f;

class ButtonPanelTest : public PopupTest {
protected:
    ButtonPanel* addPanel() {
        ButtonPanel* panel = ButtonPanel::create();
        below->addChild(panel, 12);
        return panel;
    }
    /// The children of the screen below added after the panel, in order.
    std::vector<engine::Node*> opened(const ButtonPanel* panel) {
        std::vector<engine::Node*> popups;
        for (engine::Node* child : below->getChildren())
            if (child != panel) popups.push_back(child);
        return popups;
    }
    std::vector<std::string> leaderboardCalls() {
        std::vector<std::string> ids;
        for (const host::JavaCall& call : gameHost->calls())
            if (call.method.name == "showLeaderboard") ids.push_back(std::get<std::string>(call.args.at(0)));
        return ids;
    }
    int tapSounds() { return played("ui tap (common).mp3"); }
};

TEST_F(ButtonPanelTest, ItsSetUpReportsTheScreenAndPlacesTheSixImagesOnAContentLayer) {
    ButtonPanel* panel = addPanel();
    std::vector<std::string> names;
    for (const host::JavaCall& call : gameHost->calls()) names.push_back(call.method.name);
    EXPECT_EQ(names, (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    EXPECT_EQ(gameHost->calls().at(0).args.at(0), engine::JavaArg(std::string("Marbelquist : ButtonPanel")));

    ASSERT_EQ(panel->getChildrenCount(), 1u);
    engine::Node* content = panel->getChildren()[0];
    EXPECT_EQ(content->getLocalZOrder(), 10);
    const struct {
        engine::ImageNode* image;
        const char* frame;
        float x;
    } rows[] = {
        {panel->getDailyChallengeButton(), "Button_DailyChallenge.png", 70},
        {panel->getLanguageButton(), "Button_Multi.png", 170},
        {panel->getAchievementButton(), "Button_Achivment.png", 270},
        {panel->getLeaderboardButton(), "Button_Leaderboard.png", 370},
        {panel->getPowerShopButton(), "Button_PowerPurchase.png", 470},
        {panel->getSettingButton(), "Button_Setting.png", 570},
    };
    ASSERT_EQ(content->getChildrenCount(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].frame);
        EXPECT_EQ(content->getChildren()[i], rows[i].image);
        EXPECT_EQ(rows[i].image->getSpriteFrame(), engine().spriteFrameCache().getSpriteFrameByName(rows[i].frame));
        EXPECT_EQ(rows[i].image->getPosition(), engine::Vec2(rows[i].x, kButtonY));
    }
}

// One row per image: the class added to the panel's parent at z 10000, or the leaderboard asked for.
TEST_F(ButtonPanelTest, EachImageOpensItsPopupOverTheChooserOrTheModesLeaderboard) {
    const struct {
        const char* name;
        float x;
        int mode;
        const std::type_info* popup;  // null: the leaderboard
        std::string leaderboard;
    } rows[] = {
        {"daily challenge", 70, 5554, &typeid(DailyChallengePopup), {}},
        {"languages", 170, 5554, &typeid(MultiLanguagePopup), {}},
        {"achievements", 270, 5554, &typeid(AchivementPopup), {}},
        {"leaderboard, Target Mode", 370, 5555, nullptr, getLeaderboardId(5555)},
        {"leaderboard, a tap-board code", 370, 5550, nullptr, ""},
        {"power shop", 470, 5554, &typeid(BoosterPopup), {}},
        {"settings", 570, 5554, &typeid(SettingPopup), {}},
    };
    ASSERT_FALSE(getLeaderboardId(5555).empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restartProcess();
        LevelMode = row.mode;
        ButtonPanel* panel = addPanel();
        stepFrames(1);
        tap({row.x, kButtonY});
        EXPECT_EQ(tapSounds(), 1);
        const std::vector<engine::Node*> popups = opened(panel);
        if (row.popup != nullptr) {
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(typeid(*popups[0]), *row.popup);
            EXPECT_EQ(popups[0]->getLocalZOrder(), 10000);
            EXPECT_TRUE(leaderboardCalls().empty());
        } else {
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(leaderboardCalls(), std::vector<std::string>{row.leaderboard});
        }
        // The tapped image squashes: 1.2 x 0.9 after its first 0.15 s step.
        engine::Node* image = panel->getChildren()[0]->getChildren()[0];
        for (engine::Node* child : panel->getChildren()[0]->getChildren())
            if (child->getPositionX() == row.x) image = child;
        advanceSeconds(0.15);
        EXPECT_FLOAT_EQ(image->getScaleX(), 1.2f);
        EXPECT_FLOAT_EQ(image->getScaleY(), 0.9f);
        EXPECT_EQ(touchesBelow, 1) << "the panel does not swallow";
    }
}

// The hit tests go leaderboard before achievements, whatever the x order: a touch on both (the two
// images made to overlap) asks for the leaderboard.
TEST_F(ButtonPanelTest, TheLeaderboardIsTestedBeforeTheAchievements) {
    LevelMode = 5556;
    ButtonPanel* panel = addPanel();
    panel->getLeaderboardButton()->setPositionX(270);
    tap({270, kButtonY});
    EXPECT_EQ(leaderboardCalls(), std::vector<std::string>{getLeaderboardId(5556)});
    EXPECT_TRUE(opened(panel).empty());
}

TEST_F(ButtonPanelTest, ATapOffTheImagesIsClaimedAndDoesNothing) {
    ButtonPanel* panel = addPanel();
    tap({120, kButtonY});
    tap({70, 700});
    EXPECT_TRUE(opened(panel).empty());
    EXPECT_EQ(tapSounds(), 0);
    EXPECT_EQ(gameHost->calls().size(), 3u) << "the set-up's three calls only";
}

TEST_F(ButtonPanelTest, TheBackKeyListenerWakesAfterASecondAndDoesNothingAndDisableTouchSilencesTheImages) {
    ButtonPanel* panel = addPanel();
    const auto keyListener = [&]() -> engine::EventListener* {
        for (engine::EventListener* listener : engine().eventDispatcher().getListenersForTarget(panel))
            if (dynamic_cast<engine::KeyListener*>(listener) != nullptr) return listener;
        return nullptr;
    };
    ASSERT_NE(keyListener(), nullptr);
    EXPECT_FALSE(keyListener()->isEnabled());
    advanceSeconds(1.0);
    EXPECT_TRUE(keyListener()->isEnabled());
    pressBack();
    stepFrames(2);
    EXPECT_EQ(runningScene(), scene);
    EXPECT_TRUE(opened(panel).empty());

    panel->DisableTouch();
    tap({70, kButtonY});
    EXPECT_TRUE(opened(panel).empty());
    panel->EnableTouch();
    tap({70, kButtonY});
    EXPECT_EQ(opened(panel).size(), 1u);
}

// A chooser that has begun to leave: the panel's images open nothing more.
TEST_F(ButtonPanelTest, OnAChooserThatIsLeavingTheImagesOpenNothing) {
    struct Chooser : engine::Layer, ScreenExit {};
    auto* chooser = new Chooser();
    chooser->autorelease();
    below->addChild(chooser);
    ButtonPanel* panel = ButtonPanel::create();
    chooser->addChild(panel, 12);
    ASSERT_TRUE(chooser->takeExit());
    tap({70, kButtonY});
    tap({370, kButtonY});
    EXPECT_EQ(chooser->getChildrenCount(), 1u);
    EXPECT_TRUE(leaderboardCalls().empty());
    EXPECT_EQ(tapSounds(), 0);
}

// The panel's listener stays on under every popup: only a popup that swallows keeps taps from it.
TEST_F(ButtonPanelTest, TheDailyChallengeCoversThePanelAndUnderTheAchievementsItOpensNothing) {
    ButtonPanel* panel = addPanel();
    tap({70, kButtonY});
    ASSERT_EQ(opened(panel).size(), 1u);
    stepFrames(1);
    tap({170, kButtonY});
    tap({570, kButtonY});
    EXPECT_EQ(opened(panel).size(), 1u) << "the daily challenge swallows";

    restartProcess();
    panel = addPanel();
    tap({270, kButtonY});
    ASSERT_EQ(opened(panel).size(), 1u);
    stepFrames(1);
    // Above the achievement list (its view ends at y 921) and clear of the popup's close button:
    // the tap reaches the panel, which opens no second popup over the one it opened.
    const int soundsBefore = tapSounds();
    tap({70, 950});
    tap({270, kButtonY});
    tap({370, kButtonY});
    EXPECT_EQ(opened(panel).size(), 1u);
    EXPECT_EQ(tapSounds(), soundsBefore);
    EXPECT_TRUE(leaderboardCalls().empty());
    EXPECT_EQ(touchesBelow, 4) << "the achievement popup lets taps through";

    // Gone, it leaves the panel free again.
    opened(panel)[0]->removeFromParent();
    tap({70, 950});
    const std::vector<engine::Node*> popups = opened(panel);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(typeid(*popups[0]), typeid(DailyChallengePopup));
}

// Both choosers hold a panel, the size chooser at z 12 and the level chooser at z 11; once the
// level chooser has begun to leave, its panel opens nothing.
TEST_F(ButtonPanelTest, TheChoosersHoldThePanelAndALeavingChooserSilencesIt) {
    const auto panelOf = [](const engine::Node* chooser) -> ButtonPanel* {
        for (engine::Node* child : chooser->getChildren())
            if (auto* panel = dynamic_cast<ButtonPanel*>(child)) return panel;
        return nullptr;
    };
    GridSelection* sizes = GridSelection::create();
    ASSERT_NE(panelOf(sizes), nullptr);
    EXPECT_EQ(panelOf(sizes)->getLocalZOrder(), 12);

    LevelSelection* levels = LevelSelection::create();
    below->addChild(levels);
    ButtonPanel* panel = panelOf(levels);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 11);
    stepFrames(1);
    const std::size_t children = levels->getChildrenCount();
    ASSERT_TRUE(levels->takeExit());
    tap({70, kButtonY});
    EXPECT_EQ(levels->getChildrenCount(), children);
}

}  // namespace
}  // namespace menutest
