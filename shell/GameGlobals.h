// The process-wide game state, screen metrics and published level layout, in one place.
// Every global has its load-time value; resetGameGlobals() restores them (test fixtures call it).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/PlistValue.h"

namespace engine {
class SpriteFrameCache;
}  // namespace engine
class GameApp;

// Game state.
extern int32_t GridWidth;
extern int32_t GridHeight;
extern int32_t CurrentLevel;
extern int32_t LevelMode;       ///< a mode code, 5550 to 5556
extern int32_t SelectedTheme;
extern int32_t SelectedPower;   ///< a PowerType tag
extern int32_t music;           ///< 1 = on
extern int32_t effects;         ///< 1 = on
extern int32_t IsNotification;  ///< 1 = on
extern int32_t LanguageID;      ///< 0 to 7
extern bool isSignIn;
extern bool isMainScreen;  ///< set by the home screen; nothing reads it
extern bool isFirstTime;   ///< set by the home screen; nothing reads it

// Screen metrics.
extern float ScalePixels;
extern bool IsScaleWithAnimation;
extern float GlobalSizeX;
extern float GlobalSizeY;
extern engine::Size My_ScreenSize;
extern bool isIphone;
extern bool isIphone5;
extern bool isIphone6;
extern int32_t I5_Width;
extern int32_t I5_Height;
extern float BtnScaleY;
extern int32_t IPAD_CHANGE;  ///< design units

// Shared services.
/// The engine's sprite frame cache once start-up has loaded the atlases; null before.
extern engine::SpriteFrameCache* frameCache;

/// The one application object, made by the app-init entry; destroyed at process exit.
extern std::unique_ptr<GameApp> theGameApp;

// The level layout the catalogue publishes for the boards.
extern std::vector<engine::Vec2> GridPositions;     ///< cell centres in cell order
extern float BoxScales;                             ///< block scale of the loaded size
extern std::vector<int32_t> GridFixPaths;           ///< solved board, one type code per cell
extern std::vector<int32_t> SourceDestinationTypes; ///< [0] start cell, [1] finish cell
extern std::vector<int32_t> DiamondIndexs;          ///< types of the three road cells after the start

/// The translation dictionary: display text -> texts indexed by LanguageID. Empty until start-up
/// loads it; then held for the life of the process.
extern engine::PlistDict towerPositions;

/// Layouts (type codes in cell order) the level generator has printed since the process started.
extern std::vector<std::vector<int32_t>> VectorPath;

/// Puts every global above back to its load-time value.
void resetGameGlobals();
