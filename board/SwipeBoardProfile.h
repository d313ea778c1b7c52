// What tells the three swipe boards apart, as data: each board class hands its profile to the
// shared body, which reads it wherever the boards differ.
#pragma once

#include <cstdint>

#include "board/BlockGrid.h"
#include "board/Shuffle.h"

/// The order of the first set-up steps.
enum class SetUpOrder {
    HudFirst,    ///< music, analytics, promotions, background, HUD, level
    LevelFirst,  ///< analytics, promotions, music, background, level, HUD: the level exists before the HUD
};

/// Where the car waits before the drive.
enum class CarStartRule {
    ByOpening,        ///< on the start piece's centre, raised for a sideways start on small boards
    RaisedBoxCentre,  ///< on the centre of the start block's box, raised by 20 x the block scale
};

/// When the drive's per-frame tick looks for footprints and pickups.
enum class DriveTick {
    WhileCarActs,  ///< in every frame in which the car runs an action (pop-in, pulse, shake, drive)
    OnceRoadDone,  ///< in every frame once the road is done, whatever the car does
};
/// Which of the first-level hint and the Magnifier says there is no hint when the next piece's type
/// is nowhere on the board; the other one ends silently.
enum class MissingPieceNotice { ByHint, ByMagnifier };

/// One swipe board's differences from the others.
struct SwipeBoardProfile {
    const char* screenName;   ///< the analytics screen name of its set-up
    SetUpOrder setUpOrder;
    SwapRule swapRule;        ///< what the shuffle swaps and counts
    bool handsTargetToHud;    ///< whether the shuffle's count becomes the HUD's target
    int32_t footprintTag;     ///< the tag of a block's footprint child
    bool rotationSigns;       ///< whether turnable pieces show the rotation symbol
    MissingPieceNotice missingPieceNotice;
    CarStartRule carStart;
    const char* pickupFrame;  ///< the pickup's frame; null for "Theme%d_Diamond.png" of SelectedTheme
    float pickupScale;
    bool countsAtDrop;             ///< the HUD counts a swap at the drop, not after it settles
    GateReset walkGates;           ///< how a road walk resets every block's gates
    bool logsWalkSteps;            ///< the walk logs "Passing Sp:: %d" on each piece it steps onto
    DriveTick driveTick;
    bool footprintAfterLight;      ///< a footprint shows only on a piece whose road has lit up
    float footprintFadeIn;         ///< seconds a footprint takes to fade in
    bool exhaustEndsWithRoute;     ///< the puffs stop once the driving car runs no action
    bool exhaustAfterCarSound;     ///< the car tap restarts the exhaust after its sound, not first
    bool stopsExhaustAtFinish;     ///< the finish stops the exhaust system too, not only its puffs
};
