// The swipe grid's rules over type codes.
#include "board/GridRules.h"

#include "engine/Format.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"

namespace {

// Also the real picture of HORIZONTAL_BLOCK in theme 1, so the name alone cannot tell a fallback
// from a horizontal road.
constexpr const char* kNoPicture = "Theme_1_Path_0.png";

/// The picture number of a type within its theme; 0 when the themes have none of their own.
int pathNumberOf(int32_t type) {
    switch (type) {
        case HORIZONTAL_BLOCK: return 1;
        case VERTICAL_BLOCK: return 2;
        case CURVE_L_B: return 3;
        case CURVE_R_T: return 4;
        case CURVE_L_T: return 5;
        case CURVE_R_B: return 6;
        case ALL_BLOCK_STARAIGHT: return 7;
        case ALL_BLOCK_CURVE: return 8;
        case SCREWED_B: return 9;
        // The other three end pieces are numbered out of step with their codes.
        case SCREWED_T: return 10;
        case SCREWED_L: return 11;
        case SCREWED_R: return 12;
        default: return 0;
    }
}

/// "Left", or the side an end piece opens to.
const char* signSideOf(int32_t type) {
    switch (type) {
        case SCREWED_R: return "Right";
        case SCREWED_B: return "Bottom";
        case SCREWED_T: return "Top";
        default: return "Left";
    }
}

}  // namespace

// The theme test comes first, so under theme 3 even the blank and fixed blocks get the fallback.
// In theme 2, CURVE_L_T has number 5 and gives "Theme_2_Path_5.png"; EMPTY_BLOCK has no case in
// pathNumberOf, so its 0 leads to the fallback.
std::string getResourceNameUsingType(int32_t type) {
    const int theme = SelectedTheme;
    if (theme != 1 && theme != 2) return kNoPicture;
    if (type == BLANK_BLOCK) return engine::formatText("Theme_%d_EmptyBox.png", theme);
    if (type == FIXED_BLOCK) return engine::formatText("Theme_%d_FixBlock.png", theme);
    const int number = pathNumberOf(type);
    if (number == 0) return kNoPicture;
    return engine::formatText("Theme_%d_Path_%d.png", theme, number);
}

// The range test drops the codes from SCREWED_B to SCREWED_L inclusive, so it depends on the
// numeric order of those codes; renumbering them changes the answer here and in startsGrey.
bool carriesPickup(int32_t type) {
    return type != EMPTY_BLOCK && type != BLANK_BLOCK && type != FIXED_BLOCK && (type < SCREWED_B || type > SCREWED_L);
}

engine::Vec2 pickupOffsetOf(int32_t type) {
    switch (type) {
        case HORIZONTAL_BLOCK: return {0, 18};
        case CURVE_L_B: return {-30, -10};
        case CURVE_R_T: return {30, 32};
        case CURVE_L_T: return {-30, 32};
        case CURVE_R_B: return {30, 0};
        default: return {0, 0};
    }
}

// Differs from carriesPickup in one type: EMPTY_BLOCK passes here.
bool startsGrey(int32_t type) {
    return type != FIXED_BLOCK && type != BLANK_BLOCK && (type < SCREWED_B || type > SCREWED_L);
}

// A type that is no end piece is not rejected: signSideOf falls through to "Left".
std::string startMarkerFrameOf(int32_t type) { return engine::formatText("Start_%s.png", signSideOf(type)); }

std::string finishMarkerFrameOf(int32_t type) { return engine::formatText("Finish_%s.png", signSideOf(type)); }

float startHeadingOf(int32_t type) {
    switch (type) {
        case SCREWED_L: return -90.0f;
        case SCREWED_R: return 90.0f;
        case SCREWED_B: return 180.0f;
        default: return 0.0f;
    }
}

// The side test comes first, so size matters for SCREWED_L and SCREWED_R alone.
float carStartRaiseOf(int32_t type, int32_t size) {
    if (type != SCREWED_L && type != SCREWED_R) return 0.0f;
    if (size == 3 || size == 4) return 20.0f;
    if (size == 5) return 12.0f;
    return 0.0f;
}
