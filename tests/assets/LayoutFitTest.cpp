// Our pictures against the screens that lay children on them: on every screen, board, popup and
// overlay, each picture placed on another picture stays inside that picture's box, but for the
// overhangs the layout means. Set MQ_LAYOUT_PICTURES to a folder to get a picture of each case.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/PngImage.h"
#include "app/ScreenPicture.h"
#include "board/PowerUpJocker.h"
#include "board/SwipeBoard.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/ProgressBar.h"
#include "engine/SpriteFrame.h"
#include "menus/AchivementPopup.h"
#include "menus/BoardScene.h"
#include "menus/BoosterPopup.h"
#include "menus/DailyChallengePopup.h"
#include "menus/GridSelection.h"
#include "menus/InsufficientDiamondPopup.h"
#include "menus/LevelCompletePopup.h"
#include "menus/LevelFailedPopup.h"
#include "menus/LevelSelection.h"
#include "menus/MainScreen.h"
#include "menus/MainShop.h"
#include "menus/ModeSelection.h"
#include "menus/MultiLanguagePopup.h"
#include "menus/PausePopup.h"
#include "menus/RewardPopup.h"
#include "menus/SettingPopup.h"
#include "shell/LoadingScreen.h"
#include "shell/SettingsKeys.h"
#include "tests/menus/MenuFixture.h"

namespace assettest {
namespace {

/// A picture that may reach out of the picture it sits on, and why the layout wants it so; the
/// names are shell patterns.
struct Overhang {
    const char* child;
    const char* parent;
    const char* reason;
};

const Overhang kOverhangs[] = {
    {"Achivement_Round.png", "AchivementProgressBack.png", "the bar's knob rides on its end, over the edge"},
    {"DC_Progress_Round.png", "DC_Progress_Back.png", "the bar's knob rides on its end, over the edge"},
    {"DiamondTopPanelDiamond.png", "DiamondTopPanelBox.png", "the diamond stands on the counter box's left end"},
    {"PowerRound.png", "BOOST_Item?.png", "the count badge sits on the item's corner"},
    {"PowerRound.png", "Power_?.png", "the count badge sits on the power's bottom edge"},
    {"MultiPopup_Icon_Glow.png", "Multi_Item_?.png", "the glow rings the chosen language's tile"},
    {"RP_Box_SmallShdw.png", "RP_Box_Small.png", "the box's shadow falls beside it, behind it"},
    {"Loading_Back.png", "Loading_Back.png", "the second strip goes on from the first one's left edge"},
    {"Loading_Car_2.png", "Loading_Car_1.png", "the wheels reach below the body, down to the road"},
    {"PathCar_2.png", "Theme_1_EmptyBox.png", "the move board's car drives out over its block's edge onto the next"},
    {"Fire_?.png", "PathCar_2.png", "the exhaust flame trails out behind the car"},
    {"JockerPowerStroke.png", "Theme_?_Obj_?.png", "the selection stroke rings the blank's copy"},
    {"Jocker_PowerClose.png", "Theme_?_Obj_?.png", "Close stands over the copy's top left corner"},
    {"Jocker_PowerDone.png", "Theme_?_Obj_?.png", "Done stands over the copy's top right corner"},
};

bool matches(const std::string& name, const char* pattern) { return fnmatch(pattern, name.c_str(), 0) == 0; }

/// The picture a node shows, empty for a node that shows none.
std::string pictureOf(const engine::Node& node) {
    if (const auto* image = dynamic_cast<const engine::ImageNode*>(&node)) return image->getPictureName();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node))
        return button->getShownFrame() != nullptr ? button->getShownFrame()->getName() : std::string();
    if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&node))
        return bar->getImage() != nullptr ? bar->getImage()->getPictureName() : std::string();
    return {};
}

bool meant(const std::string& child, const std::string& parent) {
    for (const Overhang& overhang : kOverhangs)
        if (matches(child, overhang.child) && matches(parent, overhang.parent)) return true;
    return false;
}

/// Whether any of the node's content, turned and scaled as it is drawn, lies on the screen; a node
/// shrunk to a point counts where that point is.
bool shownOnScreen(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 corners[] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                                    node.convertToWorldSpace({0, size.height}),
                                    node.convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const engine::Vec2& corner : corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    }
    const engine::Rect screen{0, 0, 640, 1136};
    return engine::Rect{left, bottom, right - left, top - bottom}.intersectsRect(screen) ||
           screen.containsPoint(corners[0]);
}

/// Every shown picture on a shown picture whose box leaves its parent's, one line each; `judged`
/// counts the pictures on pictures looked at. A parent parked off the screen (at 100000, or
/// anywhere the player cannot see) shows nothing to judge.
void collectMisfits(const engine::Node& node, std::vector<std::string>& misfits, int& judged) {
    constexpr float kSlack = 0.5f;  // a half unit of rounding in the layout's own numbers
    const std::string parentPicture = pictureOf(node);
    const bool onPicture = !parentPicture.empty() && shownOnScreen(node);
    const engine::Size size = node.getContentSize();
    for (const engine::Node* child : node.getChildren()) {
        // A child parked far off (at 100000) is put away, not laid on its parent.
        constexpr float kParked = 50000.0f;
        if (!child->isVisible() || std::abs(child->getPositionX()) >= kParked || std::abs(child->getPositionY()) >= kParked)
            continue;
        const std::string picture = pictureOf(*child);
        const engine::Rect box = child->getBoundingBox();
        if (onPicture && !picture.empty()) ++judged;
        if (onPicture && !picture.empty() && !meant(picture, parentPicture) &&
            (box.minX() < -kSlack || box.minY() < -kSlack || box.maxX() > size.width + kSlack ||
             box.maxY() > size.height + kSlack))
            misfits.push_back(engine::formatText("\"%s\" (%.0f, %.0f to %.0f, %.0f) leaves \"%s\" (%.0f x %.0f)",
                                                 picture.c_str(), box.minX(), box.minY(), box.maxX(), box.maxY(),
                                                 parentPicture.c_str(), size.width, size.height));
        collectMisfits(*child, misfits, judged);
    }
}

struct Case;

class LayoutFitTest : public menutest::MenuTest, public ::testing::WithParamInterface<Case> {
public:
    /// The table: every screen, each board class, each popup and overlay, as the game opens them.
    static std::vector<Case> cases();

protected:
    void boot() override {
        MenuTest::boot();
        // As start-up sets them.
        isIphone5 = true;
        SelectedTheme = 2;
    }

    void settle(engine::Scene* screen) {
        open(screen);
        advanceSeconds(3);
    }
    /// The chooser's globals for `mode`, size 4 and its level 1, its first-play hint already seen.
    void choose(int mode) {
        LevelMode = mode;
        GridWidth = GridHeight = 4;
        CurrentLevel = 1;
        store().setBool(firstTimeHintKey(mode, 4), true);
    }
    /// A board of `mode` running, its pop-ins over.
    engine::Node* openBoard(int mode) {
        choose(mode);
        settle(createBoardScene(boardKindOfMode(mode)));
        return runningScene()->getChildren().front();
    }
    /// The level chooser of "Liberty Mode" running, under the popups its panel opens.
    engine::Node* openChooser() {
        choose(5554);
        return openScreen<LevelSelection>();
    }
    template <class Popup>
    Popup* over(engine::Node* screen, int z) {
        Popup* popup = Popup::create();
        screen->addChild(popup, z);
        return popup;
    }

    void writePicture(const std::string& name) {
        const char* folder = std::getenv("MQ_LAYOUT_PICTURES");
        if (folder == nullptr || *folder == '\0') return;
        ScreenPicture painter{[](const std::string&) {}};
        const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
        const std::string why = writePngFile(path, painter.render(engine()));
        EXPECT_TRUE(why.empty()) << path << ": " << why;
    }
};

struct Case {
    std::string name;
    std::function<void(LayoutFitTest&)> open;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

std::vector<Case> LayoutFitTest::cases() {
    using T = LayoutFitTest;
    std::vector<Case> rows = {
        {"home", [](T& t) { t.settle(MainScreen::createScene()); }},
        {"mode_chooser", [](T& t) { t.settle(ModeSelection::createScene()); }},
        {"size_chooser", [](T& t) { t.choose(5554), t.settle(GridSelection::createScene()); }},
        {"level_chooser", [](T& t) { t.openChooser(), t.advanceSeconds(3); }},
        {"loading_overlay",
         [](T& t) {
             t.over<LoadingScreen>(t.openChooser(), 10000)->StartLoading();
             t.advanceSeconds(1);
         }},
    };
    const char* boards[] = {"StarMode", "ClassicMode", "MoveMode", "RotationMode",
                            "SwipeStarMode", "SwipeClassicMode", "SwipeRotationMode"};
    for (int mode = 5550; mode <= 5556; ++mode)
        rows.push_back({boards[mode - 5550], [mode](T& t) { t.openBoard(mode); }});
    // Popups over the screen that opens them, given the time their entrances take.
    const auto overChooser = [](auto make) {
        return [make](T& t) {
            make(t, t.openChooser());
            t.advanceSeconds(3);
        };
    };
    const auto overBoard = [](auto make) {
        return [make](T& t) {
            make(t, t.openBoard(5555));
            t.advanceSeconds(3);
        };
    };
    rows.push_back({"SettingPopup", overChooser([](T& t, engine::Node* s) { t.over<SettingPopup>(s, 10000); })});
    rows.push_back({"MultiLanguagePopup", overChooser([](T& t, engine::Node* s) { t.over<MultiLanguagePopup>(s, 10000); })});
    rows.push_back({"AchivementPopup", overChooser([](T& t, engine::Node* s) { t.over<AchivementPopup>(s, 10000); })});
    rows.push_back({"DailyChallengePopup", overChooser([](T& t, engine::Node* s) { t.over<DailyChallengePopup>(s, 10000); })});
    rows.push_back({"RewardPopup", overChooser([](T& t, engine::Node* s) { t.over<RewardPopup>(s, 10000); })});
    rows.push_back({"MainShop", overChooser([](T& t, engine::Node* s) { t.over<MainShop>(s, 10000); })});
    rows.push_back({"BoosterPopup", overChooser([](T& t, engine::Node* s) { t.over<BoosterPopup>(s, 10000); })});
    rows.push_back({"InsufficientDiamondPopup",
                    overChooser([](T& t, engine::Node* s) { t.over<InsufficientDiamondPopup>(s, 10000); })});
    rows.push_back({"PausePopup", overBoard([](T& t, engine::Node* b) { t.over<PausePopup>(b, 1000); })});
    rows.push_back({"LevelCompletePopup",
                    overBoard([](T& t, engine::Node* b) { t.over<LevelCompletePopup>(b, 11000)->setMoves(9, 12); })});
    rows.push_back({"LevelFailedPopup",
                    overBoard([](T& t, engine::Node* b) { t.over<LevelFailedPopup>(b, 10000)->setMoves(8, 8); })});
    rows.push_back({"PowerOverlay_pick", overBoard([](T& t, engine::Node* b) {
                        t.over<PowerUpJocker>(b, 10000)->setGrid(asSwipeBoard(b)->getPlainBlock());
                    })});
    rows.push_back({"PowerOverlay_xray", overBoard([](T& t, engine::Node* b) {
                        SwipeBoard* board = asSwipeBoard(b);
                        t.over<PowerUpJocker>(b, 10000)->setGrid(board->getAllBlock(), board->solutionTypes);
                    })});
    return rows;
}

}  // namespace

TEST_P(LayoutFitTest, EveryPictureOnAnotherStaysInsideItButForTheOverhangsMeant) {
    GetParam().open(*this);
    writePicture(GetParam().name);
    std::vector<std::string> misfits;
    int judged = 0;
    collectMisfits(*runningScene(), misfits, judged);
    EXPECT_GT(judged, 0) << "no picture lies on another: the case checks nothing";
    for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LayoutFitTest, ::testing::ValuesIn(LayoutFitTest::cases()),
                         [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}  // namespace assettest
