// The game globals' load-time values, and the reset that every test fixture relies on to give each
// test the state of a freshly loaded library.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>

#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "shell/GameApp.h"
#include "shell/GameGlobals.h"

namespace {

// The scalar globals side by side, so that one comparison shows every difference.
struct Scalars {
    // The members are filled by position in scalars() and in kLoadTime, so all three lists must
    // keep the same order. Two swapped members of the same type would still compile.
    int32_t gridWidth, gridHeight, currentLevel, levelMode, selectedTheme, selectedPower, music, effects,
        isNotification, languageId;
    bool isSignIn, isMainScreen, isFirstTime;
    float scalePixels;
    bool isScaleWithAnimation;
    float globalSizeX, globalSizeY;
    engine::Size screenSize;
    bool isIphone, isIphone5, isIphone6;
    int32_t i5Width, i5Height;
    float btnScaleY;
    int32_t ipadChange;
    float boxScales;

    // Compares member by member, so a member added later takes part without further work. Floats
    // must match exactly.
    bool operator==(const Scalars&) const = default;
};

// GoogleTest finds this by its name and parameter type and uses it when a comparison fails, so the
// message shows readable values in member order.
void PrintTo(const Scalars& s, std::ostream* out) {
    *out << "{" << s.gridWidth << ", " << s.gridHeight << ", " << s.currentLevel << ", " << s.levelMode << ", "
         << s.selectedTheme << ", " << s.selectedPower << ", " << s.music << ", " << s.effects << ", "
         << s.isNotification << ", " << s.languageId << ", " << s.isSignIn << ", " << s.isMainScreen << ", "
         << s.isFirstTime << ", " << s.scalePixels << ", "
         << s.isScaleWithAnimation << ", " << s.globalSizeX << ", " << s.globalSizeY << ", " << s.screenSize.width
         << " x " << s.screenSize.height << ", " << s.isIphone << ", " << s.isIphone5 << ", " << s.isIphone6 << ", "
         << s.i5Width << ", " << s.i5Height << ", " << s.btnScaleY << ", " << s.ipadChange << ", " << s.boxScales
         << "}";
}

// Copies the current values, so a snapshot does not change when the globals do.
Scalars scalars() {
    return {GridWidth,     GridHeight,    CurrentLevel, LevelMode,   SelectedTheme, SelectedPower,
            music,         effects,       IsNotification, LanguageID, isSignIn,      isMainScreen,
            isFirstTime,   ScalePixels,   IsScaleWithAnimation, GlobalSizeX, GlobalSizeY, My_ScreenSize,
            isIphone,      isIphone5,     isIphone6,    I5_Width,    I5_Height,     BtnScaleY,
            IPAD_CHANGE,   BoxScales};
}

// Taken while the test program starts, before any test or fixture has touched a global.
const Scalars kAtProgramStart = scalars();

// Written out by hand and not taken from the reset, so that both the program's start and the reset
// are measured against something independent.
const Scalars kLoadTime = {3,     3,     1,     5550,  1,     89986, 1,     1,     1,     0,    false, false,
                           false, 100.0f, false, 0.0f, 0.0f, {0, 0}, false, false, false, 0,    0,     1.0f,
                           0,     0.0f};

TEST(GameGlobalsTest, TheResetRestoresEveryGlobalToItsLoadTimeValue) {
    EXPECT_EQ(kAtProgramStart, kLoadTime);

    // From here on each global gets a value other than its load-time one. A global left at its old
    // value would pass even if the reset forgot it.
    GridWidth = GridHeight = 7;
    CurrentLevel = 40;
    LevelMode = 5556;
    SelectedTheme = 2;
    SelectedPower = 89990;
    music = effects = IsNotification = 0;
    LanguageID = 5;
    isSignIn = isMainScreen = isFirstTime = IsScaleWithAnimation = isIphone = isIphone5 = isIphone6 = true;
    ScalePixels = 91.0f;
    GlobalSizeX = 1080.0f;
    GlobalSizeY = 1920.0f;
    My_ScreenSize = {768, 1024};
    I5_Width = I5_Height = 44;
    BtnScaleY = 0.8f;
    IPAD_CHANGE = 107;
    BoxScales = 0.5f;
    // The pointers are set to real objects, so that the null checks after the reset mean
    // something.
    frameCache = &engine::Engine::get().spriteFrameCache();
    theGameApp = std::make_unique<GameApp>();
    // One element in each container is enough to show that the reset empties it.
    GridPositions = {{1, 2}};
    GridFixPaths = {10003};
    SourceDestinationTypes = {0, 8};
    DiamondIndexs = {10005};
    towerPositions.set("Play", engine::PlistValue(engine::PlistArray{}));
    VectorPath = {{10001}};

    resetGameGlobals();
    EXPECT_EQ(scalars(), kLoadTime);
    EXPECT_EQ(frameCache, nullptr);
    EXPECT_EQ(theGameApp, nullptr);
    // The engine must not go on pointing to the application that the reset has just destroyed.
    EXPECT_EQ(engine::Engine::get().getApplication(), nullptr);
    EXPECT_TRUE(GridPositions.empty());
    EXPECT_TRUE(GridFixPaths.empty());
    EXPECT_TRUE(SourceDestinationTypes.empty());
    EXPECT_TRUE(DiamondIndexs.empty());
    EXPECT_TRUE(towerPositions.empty());
    EXPECT_TRUE(VectorPath.empty());
    // This test has no fixture to clean up after it, and the engine it used is shared, so it
    // resets the engine itself.
    engine::Engine::reset();
}

}  // namespace
