// What tells the four tap boards apart, as data: each board class hands its constant rules record
// to the shared body, which reads it wherever the boards differ.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "tapboards/TapLevels.h"

/// Where the start and finish signs live.
enum class SignPlacement {
    OnBlockLayer,  ///< on the block layer over their blocks, popping in with the car
    OnTheirBlocks,  ///< children of their blocks, popping in with them
};

/// When the hidden cell-number labels are hidden.
enum class CellLabels {
    HiddenByRetag,    ///< made shown; every retag hides them again
    HiddenFromStart,  ///< made hidden; a retag leaves their visibility alone
    Shown,            ///< made shown; a retag leaves them so
};

/// Where the car is put at set-up.
enum class CarPlacement {
    OnBlockLayer,  ///< on the block layer at the start
    OnStartBlock,  ///< a child of the start block, which carries it along when it slides
};

/// What the per-frame slide decision writes to the engine's log while a slide is armed.
enum class DecisionLog {
    None,
    Undecided,  ///< "Else" on a frame that decides nothing
    Distances,  ///< "XX=%f YY=%f" before every decision
};

/// What a blank block shows.
enum class BlankPicture {
    ObjectOverRoad,  ///< its road picture with an object picture over it, which takes the picture tag
    ObjectOnly,      ///< its one picture shows an object in place of the road
};

/// What the finish stores besides the completed flag.
enum class FinishStore {
    BestMoves,   ///< the move count, when the level was never completed or it beats the best
    NextLevel,   ///< the next level's unlock, when this is the highest unlocked one
};

/// One tap board's differences from the others.
struct TapBoardRules {
    const char* screenName;  ///< the analytics screen name of its set-up
    int hudZ;                ///< the HUD's z-order on the board
    int blockLayerZ;         ///< the block layer's z-order on the board
    int32_t moveTarget;      ///< handed to the HUD's target; 0 hands none
    bool showsBest;          ///< a completed level's best goes to the HUD
    SignPlacement signs;
    CellLabels labels;
    int32_t pictureTag;      ///< the tag of the picture that breaks off at the finish
    bool placesPickups;      ///< the level's pickup cells carry diamonds
    /// How far the car stands above a start that opens sideways, by side from 3 x 3 to 7 x 7.
    std::array<float, kTapSideMax - kTapSideMin + 1> sidewaysStartRaise;
    DecisionLog decisionLog;
    FinishStore finish;
    /// Layouts that replace the shared table's on this board (never its fallback).
    std::span<const TapLevelEntry> levelOverrides;
    BlankPicture blank = BlankPicture::ObjectOverRoad;
    /// The turnable pieces show the rotation sign until the road is done.
    bool rotationSigns = false;
    /// The flame's horizontal scale under the car.
    float fireScaleX = 1.0f;
    /// The road picture's file name of a type; null for the shared table's.
    std::string (*pictureOf)(int32_t type) = nullptr;
    CarPlacement car = CarPlacement::OnBlockLayer;
    float fireY = 40.0f;             ///< the flame's height on the car at set-up
    bool fireShownFromStart = false;
    bool smoke = true;               ///< the car carries its two smoke emitters
    bool trailsFollowCar = true;     ///< the trails follow the car while it moves
};
