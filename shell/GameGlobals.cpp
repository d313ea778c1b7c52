// Load-time values of the process-wide game state.
#include "shell/GameGlobals.h"

#include "shell/GameApp.h"
#include "shell/PowerType.h"

// Defines the shared game state and the function that restores it. Each starting value is written
// twice, here and in resetGameGlobals, so a change to one has to be made in the other.
// GameApp::launchFinished replaces several of them: GridWidth goes from 3 to 4 and LevelMode from
// 5550 to 5554.
int32_t GridWidth = 3;
int32_t GridHeight = 3;
int32_t CurrentLevel = 1;
int32_t LevelMode = 5550;
int32_t SelectedTheme = 1;
int32_t SelectedPower = POWER_NONE;
int32_t music = 1;
int32_t effects = 1;
int32_t IsNotification = 1;
int32_t LanguageID = 0;
bool isSignIn = false;
bool isMainScreen = false;
bool isFirstTime = false;

float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
float GlobalSizeX = 0.0f;
float GlobalSizeY = 0.0f;
engine::Size My_ScreenSize{0.0f, 0.0f};
bool isIphone = false;
bool isIphone5 = false;
bool isIphone6 = false;
int32_t I5_Width = 0;
int32_t I5_Height = 0;
float BtnScaleY = 1.0f;
int32_t IPAD_CHANGE = 0;

// Not owned: start-up points it at the engine's cache, and a reset only drops the pointer.
engine::SpriteFrameCache* frameCache = nullptr;

std::unique_ptr<GameApp> theGameApp;

std::vector<engine::Vec2> GridPositions;
float BoxScales = 0.0f;
std::vector<int32_t> GridFixPaths;
std::vector<int32_t> SourceDestinationTypes;
std::vector<int32_t> DiamondIndexs;

engine::PlistDict towerPositions;

std::vector<std::vector<int32_t>> VectorPath;

// Restores memory only; values already saved in the settings store stay as they are.
void resetGameGlobals() {
    GridWidth = 3;
    GridHeight = 3;
    CurrentLevel = 1;
    LevelMode = 5550;
    SelectedTheme = 1;
    SelectedPower = POWER_NONE;
    music = 1;
    effects = 1;
    IsNotification = 1;
    LanguageID = 0;
    isSignIn = false;
    isMainScreen = false;
    isFirstTime = false;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
    GlobalSizeX = 0.0f;
    GlobalSizeY = 0.0f;
    My_ScreenSize = engine::Size{0.0f, 0.0f};
    isIphone = false;
    isIphone5 = false;
    isIphone6 = false;
    I5_Width = 0;
    I5_Height = 0;
    BtnScaleY = 1.0f;
    IPAD_CHANGE = 0;
    frameCache = nullptr;
    // Destroys the application object if one is held, so no member function of that object may
    // still be running.
    theGameApp.reset();
    GridPositions.clear();
    BoxScales = 0.0f;
    GridFixPaths.clear();
    SourceDestinationTypes.clear();
    DiamondIndexs.clear();
    towerPositions = engine::PlistDict();
    VectorPath.clear();
}
