// The next-piece search that the first-level hint and the Magnifier share: one table of fixture
// boards, each run through the hint or the Magnifier on a real board, and the search's model on a
// complete road.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/NextPiece.h"
#include "board/SwipeClassicMode.h"
#include "board/SwipeRotationMode.h"
#include "board/SwipeStarMode.h"
#include "engine/ImageNode.h"
#include "shell/Block.h"
#include "tests/board/PowerFixture.h"

namespace boardtest {
namespace {

using roadsearch::Side;

using namespace pieces;

// A row names its board class by this value. It is mapped twice, to a mode number in the test and
// to a class in open(), and the two mappings have to stay in step.
enum class Board { Classic, Rotation, Star };
enum class Act { Hint, Magnifier };
// NoMove says only that no block or hand travels. Whether the player is told and whether the road
// is walked again differ between boards, so the rows state those separately through message and
// the probe fields.
enum class Ends { Moves, NoMove };

// One board set-up, the act run on it and the outcome expected. The rows are filled by position,
// so a field added or moved here shifts the values in each row of searchCases().
struct SearchCase {
    std::string name;
    Board board;
    Act act;
    int size;
    std::vector<int> layout;     ///< level 1 of the size rearranged
    std::vector<int> blanked;    ///< cells whose block then turns blank
    std::optional<std::pair<int, int>> swapped;  ///< two cells whose blocks then trade places
    std::vector<int> correct;    ///< the road's correct part, as cells
    int fill;                    ///< the cell to fill
    int needed;                  ///< the type the solution has there
    Ends ends;
    bool message;                ///< "Hint not Availabel" shown
    int probeCell;               ///< a gate to look at afterwards; -1 for none
    Side probeSide;
    bool probeClosed;            ///< closed by a second walk, or left closed by the first
};

// Level 1 of 4 x 4 rearranged (kNothingJoined is the fixture's).
const std::vector<int> kThreeRight = {S, H, H, LB, B, B, B, B, B, B, B, V, B, B, V, F};
// The two H pieces lie on cells 1 and 14. The rows using this layout blank 14, so the one H left
// is on cell 1, inside the correct part {0, 1}, and cell 2 cannot be filled without breaking the
// road.
const std::vector<int> kOnlyInRoad = {S, H, LB, B, B, B, B, V, B, B, B, V, B, B, H, F};
// Both H pieces, on cells 13 and 14, are blanked by the rows using this layout, so cell 1 needs a
// type the board no longer holds.
const std::vector<int> kNoneOfType = {S, LB, B, B, B, B, B, V, B, B, B, V, B, H, H, F};
// Cell 1 holds an LB where the solution has an H. Its left gate meets the start, so the walk
// enters it although it is wrong, and the H pieces on cells 2 and 4 remain to choose from.
const std::vector<int> kWrongFirst = {S, LB, H, B, H, B, B, V, B, B, B, V, B, B, B, F};
// Level 1 of 5 x 5 with a wrong curve on cell 11 that the walk still enters.
const std::vector<int> kWrongInWalk = {S,  LB, B, B,  B, B,  V, B, B, B, B, RB, B,
                                       V,  LB, RB, LT, B, V, V, RT, H, H, LT, F};

// Several layouts come back under another board or act with the same fill cell and needed type,
// which is how the table shows that the hint and the Magnifier agree. The kNoneOfType rows differ
// in message and in the start's right gate, because there the boards end differently.
std::vector<SearchCase> searchCases() {
    return {
        {"nothing joined: the start's neighbour and the first H in table order", Board::Classic, Act::Hint, 4,
         kNothingJoined, {}, std::pair{2, 4}, {0}, 1, H, Ends::Moves, false, -1, Side::Right, false},
        {"nothing joined, Liberty Mode", Board::Star, Act::Hint, 4, kNothingJoined, {}, std::pair{2, 4}, {0}, 1, H,
         Ends::Moves, false, -1, Side::Right, false},
        {"nothing joined, Magnifier", Board::Classic, Act::Magnifier, 4, kNothingJoined, {}, std::pair{2, 4}, {0}, 1, H,
         Ends::Moves, false, -1, Side::Right, false},
        {"a wrong first piece the walk enters: its gates stay as the walk left them", Board::Classic, Act::Hint, 4,
         kWrongFirst, {}, std::nullopt, {0}, 1, H, Ends::Moves, false, 1, Side::Left, true},
        {"three right, then a blank", Board::Classic, Act::Hint, 4, kThreeRight, {}, std::nullopt, {0, 1, 2, 3}, 7, V,
         Ends::Moves, false, -1, Side::Right, false},
        {"three right, then a blank, Magnifier", Board::Rotation, Act::Magnifier, 4, kThreeRight, {}, std::nullopt,
         {0, 1, 2, 3}, 7, V, Ends::Moves, false, -1, Side::Right, false},
        {"a wrong piece the walk enters", Board::Classic, Act::Hint, 5, kWrongInWalk, {}, std::nullopt, {0, 1, 6}, 11, V,
         Ends::Moves, false, -1, Side::Right, false},
        {"a wrong piece the walk enters, Magnifier", Board::Star, Act::Magnifier, 5, kWrongInWalk, {}, std::nullopt,
         {0, 1, 6}, 11, V, Ends::Moves, false, -1, Side::Right, false},
        {"the needed piece only in the correct part", Board::Classic, Act::Hint, 4, kOnlyInRoad, {14}, std::nullopt,
         {0, 1}, 2, H, Ends::NoMove, false, 2, Side::Left, true},
        {"the needed piece only in the correct part, Magnifier", Board::Classic, Act::Magnifier, 4, kOnlyInRoad, {14},
         std::nullopt, {0, 1}, 2, H, Ends::NoMove, false, 2, Side::Left, true},
        {"none of the type: Target Mode's hint tells and walks", Board::Classic, Act::Hint, 4, kNoneOfType, {13, 14},
         std::nullopt, {0}, 1, H, Ends::NoMove, true, 0, Side::Right, true},
        {"none of the type: Liberty Mode's hint tells and walks", Board::Star, Act::Hint, 4, kNoneOfType, {13, 14},
         std::nullopt, {0}, 1, H, Ends::NoMove, true, 0, Side::Right, true},
        {"none of the type: Rotation Mode's hint ends silently", Board::Rotation, Act::Hint, 4, kNoneOfType, {13, 14},
         std::nullopt, {0}, 1, H, Ends::NoMove, false, 0, Side::Right, false},
        {"none of the type: Rotation Mode's Magnifier tells and walks", Board::Rotation, Act::Magnifier, 4, kNoneOfType,
         {13, 14}, std::nullopt, {0}, 1, H, Ends::NoMove, true, 0, Side::Right, true},
        {"none of the type: Target Mode's Magnifier does nothing more", Board::Classic, Act::Magnifier, 4, kNoneOfType,
         {13, 14}, std::nullopt, {0}, 1, H, Ends::NoMove, false, 0, Side::Right, false},
    };
}

bool isGateOpen(const Block& block, Side side) {
    switch (side) {
        case Side::Left: return block.isOpenLeftGate();
        case Side::Right: return block.isOpenRightGate();
        case Side::Top: return block.isOpenTopGate();
        // Bottom leaves the switch for the return below it, so the function ends in a return
        // whatever the side.
        case Side::Bottom: break;
    }
    return block.isOpenBottomGate();
}

class NextPieceTest : public PowerTest {
public:
    // Answers the board as its common base, so one test body can drive the three classes. The
    // caller checks it for null.
    SwipeBoard* open(Board board) {
        switch (board) {
            case Board::Classic: return openSettledBoard<SwipeClassicMode>();
            case Board::Rotation: return openSettledBoard<SwipeRotationMode>();
            case Board::Star: break;
        }
        return openSettledBoard<SwipeStarMode>();
    }
};

// Each row is arranged, acted on once and then checked in order: message and gate first, before
// time moves, then the hand for a hint or the travelling blocks for the Magnifier.
TEST_F(NextPieceTest, TheHintAndTheMagnifierFindTheSameNextPieceOnEveryBoard) {
    for (const SearchCase& row : searchCases()) {
        SCOPED_TRACE(row.name);
        boot();
        const int mode = row.board == Board::Classic ? 5555 : row.board == Board::Rotation ? 5556 : 5554;
        chooseLevel(mode, row.size, 1);
        SwipeBoard* board = open(row.board);
        ASSERT_NE(board, nullptr);
        arrange(*board, row.layout);
        // The layouts only rearrange the level's own pieces, so a type can be made missing only by
        // blanking blocks after the arranging.
        for (const int cell : row.blanked) blockAt(*board, cell)->setBlockType(B);
        if (row.swapped) swapCells(*board, row.swapped->first, row.swapped->second);
        // A gesture still running would spoil the later check that a hint without a move leaves
        // the hand with no running action.
        board->HideHint();  // the gesture the pop-in started
        // Three to start with, so that the one use below must leave exactly two.
        setPowerValue(POWER_MAGNIFIER, 3);
        // The blocks and their positions are taken before the act, since the Magnifier makes them
        // trade cells and a later look-up by cell 1, say, would find the other block.
        Block* filler = blockAt(*board, row.fill);
        Block* chosen = firstOfTypeOutside(*board, row.needed, row.correct);
        const engine::Vec2 fillAt = filler->getPosition();
        const engine::Vec2 chosenAt = chosen != nullptr ? chosen->getPosition() : engine::Vec2{};
        const std::size_t messagesBefore = messageBoxes();

        if (row.act == Act::Hint)
            board->FirstTimeHint();
        else
            magnify(*board);

        // Counted as a difference, so boxes shown earlier do not matter. Being an assertion, it
        // also guarantees that back() below has a record to read.
        ASSERT_EQ(messageBoxes() - messagesBefore, row.message ? 1u : 0u);
        if (row.message) {
            EXPECT_EQ(engine().system().getMessageBoxes().back(),
                      (engine::MessageBoxRecord{"Hint not Availabel", "Information"}));
        }
        // Read before any time passes, so the gates are seen as the act itself left them.
        if (row.probeCell >= 0) {
            EXPECT_EQ(!isGateOpen(*blockAt(*board, row.probeCell), row.probeSide), row.probeClosed);
        }
        if (row.act == Act::Hint) {
            if (row.ends == Ends::Moves) {
                ASSERT_NE(chosen, nullptr);
                // The hand starts 50 to the right of the cell to fill and slides toward the chosen
                // piece. With the cell at x 100 and the piece at x 200, it starts at 150 and is at
                // 200 halfway.
                EXPECT_EQ(board->hintHand->getPosition(), (fillAt + engine::Vec2{50, 0}));
                advanceSeconds(0.6);  // the delay and half the slide
                const engine::Vec2 half = (fillAt + chosenAt) * 0.5f + engine::Vec2{50, 0};
                EXPECT_NEAR(board->hintHand->getPosition().x, half.x, 1.0f);
                EXPECT_NEAR(board->hintHand->getPosition().y, half.y, 1.0f);
            } else {
                EXPECT_EQ(board->hintHand->getNumberOfRunningActions(), 0u);
            }
            // A hint moves only the hand, so the checks on spending and on travelling blocks below
            // are for the Magnifier.
            continue;
        }
        EXPECT_EQ(SelectedPower, POWER_MAGNIFIER);
        EXPECT_EQ(getPowerValue(POWER_MAGNIFIER), 2);  // spent, found or not
        if (row.ends == Ends::Moves) {
            // Halfway through the 0.3 s, eased out at rate 0.5: a quarter of the way.
            advanceSeconds(0.15);
            // Easing out at rate 0.5 raises the elapsed fraction to the power 1 / 0.5, and 0.5
            // squared is 0.25.
            const engine::Vec2 quarter = chosenAt + (fillAt - chosenAt) * 0.25f;
            // The allowance grows with the distance: 3 units for blocks 100 apart, far too little
            // to accept the 50 that an uneased move would have covered.
            const float tolerance = 0.03f * fillAt.distance(chosenAt);
            EXPECT_NEAR(chosen->getPosition().x, quarter.x, tolerance);
            EXPECT_NEAR(chosen->getPosition().y, quarter.y, tolerance);
            // The two blocks trade places with the same easing, so their positions always add up
            // to fillAt + chosenAt. With the cell at 100 and the piece at 200, the piece is at 175
            // and the filler at 125.
            const engine::Vec2 mirrored = fillAt + chosenAt - quarter;
            EXPECT_NEAR(filler->getPosition().x, mirrored.x, tolerance);
            EXPECT_NEAR(filler->getPosition().y, mirrored.y, tolerance);
            // Together with the 0.15 s above this makes 0.4 s, past the end of the 0.3 s move, so
            // the exact positions can be compared below.
            advanceSeconds(0.25);
        } else {
            // The same 0.4 s as a move would get, so a move started by mistake would show in the
            // positions below.
            advanceSeconds(0.4);
        }
        expectSettled(*board);
        if (row.ends == Ends::Moves) {
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(chosen->getPosition(), fillAt);
            EXPECT_EQ(filler->getPosition(), chosenAt);
            EXPECT_EQ(blockAt(*board, row.fill), chosen);
            // Retagged and walked: the road now runs through the filled cell.
            EXPECT_NE(std::find(board->walkTags.begin(), board->walkTags.end(), 2373 + row.fill), board->walkTags.end());
        } else {
            EXPECT_EQ(filler->getPosition(), fillAt);
            if (chosen != nullptr) {
                EXPECT_EQ(chosen->getPosition(), chosenAt);
            }
        }
    }
}

TEST_F(NextPieceTest, OnACompleteRoadTheSearchStopsWithoutReadingPastTheWalk) {
    // 3 x 3: start 0, H on 1, LB on 2, V on 5, finish 8 (top-open).
    NextPieceBoard model;
    model.road = RoadGrid::settled(3, {S, H, LB, B, B, V, B, B, SCREWED_T}, 0, 8);
    // Copied while the road is whole, so the solution still has V on cell 5 after the road is
    // blanked there.
    model.solution = model.road.types;
    // The walk ends on the finish, at index 4 of five. A search that looked for a cell after the
    // last one would read index 5.
    model.walkCells = walkRoad(model.road).walkCells(model.road);
    ASSERT_EQ(model.walkCells, (std::vector<int32_t>{0, 1, 2, 5, 8}));
    // Table entry k stands for cell k, so the candidate index expected at the end can be read as a
    // cell number.
    for (int32_t k = 0; k < 9; ++k) {
        model.tableCells.push_back(k);
        model.tableTypes.push_back(model.road.types[k]);
    }
    EXPECT_EQ(findNextPiece(model).outcome, NextPieceOutcome::RoadComplete);

    // One piece short of it: the finish's neighbour is the cell to fill.
    model.road.types[5] = B;
    // The table and the road describe the same board, so each change of a cell is made in both.
    model.tableTypes[5] = B;
    // With cell 5 blanked this is the only V on the board, which leaves the search a single
    // candidate.
    model.tableTypes[3] = V;
    model.road.types[3] = V;
    // The earlier walk still runs through to the finish, so it has to be taken again from the
    // changed road.
    model.walkCells = walkRoad(model.road).walkCells(model.road);
    const NextPiece next = findNextPiece(model);
    EXPECT_EQ(next.outcome, NextPieceOutcome::Found);
    // Index 2 of the walk is cell 2, the LB entered from cell 1 through its left gate. That gate
    // is the closed one, and the bottom gate leads to cell 2 + 3 = 5, the cell to fill.
    EXPECT_EQ(next.anchorIndex, 2u);
    EXPECT_EQ(next.gate, Side::Bottom);
    EXPECT_EQ(next.closedGate, Side::Left);
    EXPECT_EQ(next.fillCell, 5);
    EXPECT_EQ(next.candidate, 3u);
}

}  // namespace
}  // namespace boardtest
