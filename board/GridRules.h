// The rules of a swipe board's grid apart from its nodes: the picture of each block type, where a
// pickup sits on a piece, which pieces carry one, the start and finish signs and the car's first
// heading. Free functions over type codes; the tap boards and the power overlay use them too.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Geometry.h"

/// Child tags of a board block (its road picture is ROAD_SPRITE_TAG, its cell tag CELL_TAG_BASE + k).
/// The border-or-glow overlay; the footprint shares it on two of the boards (the overlay, added
/// first, is the one a look-up finds).
inline constexpr int32_t OVERLAY_TAG = 9999;
/// The footprint on the rotation board.
inline constexpr int32_t FOOTPRINT_TAG = 99999;
/// The hidden tag-number label.
inline constexpr int32_t TAG_LABEL_TAG = 100;
/// The rotation symbol on the rotation board's turnable pieces.
inline constexpr int32_t ROTATION_SIGN_TAG = 8888;
/// A pickup.
inline constexpr int32_t PICKUP_TAG = 555;

/// The picture of a block type in SelectedTheme: themes 1 and 2 have their own pictures of the
/// types 10001 to 10014; every other type, and every type of any other theme, shows
/// "Theme_1_Path_0.png".
std::string getResourceNameUsingType(int32_t type);

/// Whether a block of this type gets a pickup: every type but the empty, blank and fixed blocks and
/// the end pieces.
bool carriesPickup(int32_t type);
/// Where a pickup sits on a piece of this type, from the piece's centre, in design units.
engine::Vec2 pickupOffsetOf(int32_t type);
/// Whether a block's road picture starts grey: every type but the fixed block, the end pieces and
/// the blank.
bool startsGrey(int32_t type);

/// The start sign over a start piece: "Start_Left.png", or the side its opening faces.
std::string startMarkerFrameOf(int32_t type);
/// The finish sign over a finish piece: "Finish_Left.png", or the side its opening faces.
std::string finishMarkerFrameOf(int32_t type);
/// The car's heading on a start piece, in degrees clockwise from up: toward its opening; 0 for a
/// type that is no end piece.
float startHeadingOf(int32_t type);
/// How far the car stands above the centre of a start piece that opens sideways on an n x n board:
/// 20 on 3 x 3 and 4 x 4, 12 on 5 x 5, else 0; 0 for a start that opens up or down.
float carStartRaiseOf(int32_t type, int32_t size);
