// The powers as the HUD spends them: the store and the globals set first, then the board or the
// overlay acts. Also the small board edits the power tests arrange their cases with.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "board/PowerUpJocker.h"
#include "engine/SystemServices.h"
#include "shell/BlockType.h"
#include "shell/PowerType.h"
#include "shell/ProgressStore.h"
#include "shell/SettingsKeys.h"
#include "tests/board/BoardFixture.h"

namespace boardtest {

/// Short names of the types, for the level-1 layouts the power tests arrange.
namespace pieces {
constexpr int S = SCREWED_R;  // level 1's start, open to the right
constexpr int F = 10013;      // level 1's finish
constexpr int B = BLANK_BLOCK;
constexpr int H = HORIZONTAL_BLOCK;
constexpr int V = VERTICAL_BLOCK;
constexpr int LB = CURVE_L_B;
constexpr int RB = CURVE_R_B;
constexpr int LT = CURVE_L_T;
constexpr int RT = CURVE_R_T;

/// Level 1 of 4 x 4 is S H H LB / B B B V / B B B V / B B B F, from cell 0 to cell 15. This one has
/// nothing joined to the start: cell 1 wants an H, and the H on 2 comes before the H on 4 in table
/// order until the two trade places.
inline const std::vector<int> kNothingJoined = {S, B, H, LB, H, B, B, V, B, B, B, V, B, B, B, F};
}  // namespace pieces

class PowerTest : public BoardTest {
public:
    /// A settled `size` x `size` "Target Mode" level 1 without its hint, three of every power owned.
    SwipeBoard* openQuietBoard(int size = 4) {
        store().setBool(firstTimeHintKey(5555, size), true);
        chooseLevel(5555, size, 1);
        for (int power = POWER_JOCKER; power <= POWER_DESTROYER; ++power) setPowerValue(power, 3);
        return openSettledBoard<SwipeClassicMode>();
    }

    /// One power spent as the HUD spends it: SelectedPower, one use, one fewer owned.
    static void spend(int power) {
        SelectedPower = power;
        setUsedPower(power, 1);
        setPowerValue(power, getPowerValue(power) - 1);
    }

    /// The Magnifier as the HUD applies it.
    static void magnify(SwipeBoard& board) {
        spend(POWER_MAGNIFIER);
        board.PowerAction(SelectedPower, 0, 0);
    }

    /// The pick overlay of the Joker or the Destroyer, opened as the HUD opens it.
    static PowerUpJocker* openPick(SwipeBoard& board, int power) {
        spend(power);
        const std::vector<Block*> blanks = board.getPlainBlock();
        PowerUpJocker* overlay = PowerUpJocker::create();
        board.addChild(overlay, 10000);
        overlay->setGrid(blanks);
        return overlay;
    }

    /// The X-Ray overlay, opened as the HUD opens it.
    static PowerUpJocker* openXray(SwipeBoard& board) {
        spend(POWER_XRAY);
        PowerUpJocker* overlay = PowerUpJocker::create();
        board.addChild(overlay, 10000);
        overlay->setGrid(board.getAllBlock(), board.solutionTypes);
        return overlay;
    }

    /// Whether `node` is still a child of `parent`.
    static bool isChildOf(const engine::Node* node, const engine::Node& parent) {
        for (const engine::Node* child : parent.getChildren())
            if (child == node) return true;
        return false;
    }

    /// The world point of a node's position, where a tap hits its centre.
    static engine::Vec2 worldOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    /// The blocks on two cells trade places at once, tags and all.
    static void swapCells(SwipeBoard& board, int a, int b) {
        Block* first = blockAt(board, a);
        Block* second = blockAt(board, b);
        const engine::Vec2 at = first->getPosition();
        first->setPosition(second->getPosition());
        second->setPosition(at);
        board.RefreshTag();
    }

    /// The first block in table order of `type` that stands on none of `cells`.
    static Block* firstOfTypeOutside(const SwipeBoard& board, int type, const std::vector<int>& cells) {
        for (Block* block : blocksOf(board)) {
            if (block->getBlockType() != type) continue;
            bool inside = false;
            for (const int cell : cells) inside = inside || block->getTag() == 2373 + cell;
            if (!inside) return block;
        }
        return nullptr;
    }

    std::size_t messageBoxes() { return engine().system().getMessageBoxes().size(); }
};

}  // namespace boardtest
