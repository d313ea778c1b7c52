// The level generator's working half: a randomised depth-first search that lays road pieces cell by
// cell from the start's end piece, the road check that walks the board from the start, and the
// output step that turns a finished road into a level printed to the engine's log. It runs on any
// cell type with the road block's gate operations and a node's tag and position, so the same code
// drives the generator's blocks and the plain grids of the tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Platform.h"
#include "levels/LevelCatalogue.h"
#include "shell/BlockType.h"
#include "shell/GameGlobals.h"
#include "shell/SwipeDirection.h"

/// The tag of the block standing in cell k is CELL_TAG_BASE + k.
inline constexpr int32_t CELL_TAG_BASE = 2373;

/// The neighbour codes of the generator's neighbour look-up.
enum AdjacentSide : int32_t {
    ADJACENT_LEFT = 88880,    ///< tag t - 1, same y
    ADJACENT_RIGHT = 88881,   ///< tag t + 1, same y
    ADJACENT_BOTTOM = 88882,  ///< tag t + GridWidth, same x
    ADJACENT_TOP = 88883,     ///< tag t - GridWidth, same x
};

/// A new copy of `types` in a uniformly random order, from a new MT19937 generator seeded with one
/// value of a new system random device ("/dev/urandom"), read through the engine's platform.
std::vector<int32_t> shuffledWithNewRandomDevice(std::vector<int32_t> types);

namespace roadsearch {

enum class Side { Left, Right, Top, Bottom };

constexpr Side opposite(Side side) {
    switch (side) {
        case Side::Left: return Side::Right;
        case Side::Right: return Side::Left;
        case Side::Top: return Side::Bottom;
        case Side::Bottom: break;
    }
    return Side::Top;
}

/// The three road pieces that are open on the side facing `side` of the current piece, in order.
constexpr std::array<int32_t, 3> fittingPieces(Side side) {
    switch (side) {
        case Side::Bottom: return {VERTICAL_BLOCK, CURVE_L_T, CURVE_R_T};
        case Side::Top: return {VERTICAL_BLOCK, CURVE_L_B, CURVE_R_B};
        case Side::Left: return {HORIZONTAL_BLOCK, CURVE_R_B, CURVE_R_T};
        case Side::Right: break;
    }
    return {HORIZONTAL_BLOCK, CURVE_L_B, CURVE_L_T};
}

/// The end piece that faces `side` from beyond it.
constexpr int32_t endPieceFacing(Side side) {
    switch (side) {
        case Side::Bottom: return SCREWED_T;
        case Side::Top: return SCREWED_B;
        case Side::Left: return SCREWED_R;
        case Side::Right: break;
    }
    return SCREWED_L;
}

/// The two open sides of a straight or a curve, in the order the walk tries them; none for any
/// other type.
struct WalkSides {
    Side first;
    Side second;
};
std::optional<WalkSides> walkSidesOf(int32_t type);

/// The side of an AdjacentSide code or a SWIPEDIRECTION; none for any other value.
std::optional<Side> sideOf(int32_t adjacentSideOrDirection);

inline constexpr Side kCandidateOrder[] = {Side::Bottom, Side::Top, Side::Left, Side::Right};
inline constexpr Side kNeighbourOrder[] = {Side::Right, Side::Left, Side::Top, Side::Bottom};
inline constexpr Side kFinishLookOrder[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};

}  // namespace roadsearch

/// The search, the road check and the output step over a board of `Cell`s (the road block, or a
/// stand-in with the same gate operations, tag and position). The board side, which owns the cells
/// and the restarts, derives from it and answers the hooks. Everything runs synchronously on the
/// engine's thread; the nested search keeps its own stack, so its depth is bounded by memory only.
template <class Cell>
class RoadSearch {
public:
    /// Search steps a generator takes before it asks for a restart.
    static constexpr int32_t kStepLimit = 7000;
    /// A printed level's road has at least this many cells, both end pieces included.
    static constexpr std::size_t kMinimumRoadCells = 5;
    /// A printed level names at most this many road pieces after the start.
    static constexpr std::size_t kDiamondCount = 3;

    virtual ~RoadSearch() = default;

    /// One search step from `b` and, nested in it, every step it leads to.
    void Test(Cell* b);
    /// A new shuffled list of the pieces that fit beyond b's first open gate (bottom, top, left,
    /// right); empty when none is open.
    std::vector<int32_t> getMatchedType(Cell* b);
    /// Puts `type` on the neighbour beyond b's first open gate and searches on from there.
    void OnTapped(Cell* b, int32_t type);
    /// The neighbour of `b` for an AdjacentSide code; null for another code, no block with that tag,
    /// or one that is not in b's row (left, right) or column (top, bottom) exactly.
    Cell* FindAdjcent(Cell* b, int32_t side);
    /// Runs the road check when the neighbour through one of p's open gates is the finish; true.
    bool isPathDone(Cell* p);
    /// The road check: resets every gate of the board and walks from the start; its result is
    /// true when it got past the start.
    bool isLevelCompleted();
    /// Walks the road on from `p`.
    void isPathExist(Cell* p);
    /// The neighbour of `b` in a SWIPEDIRECTION, as FindAdjcent finds them.
    Cell* getSprite(Cell* b, int32_t direction);
    /// Whether `next` fits `current` in that direction, by their types only; on true, next's tag is
    /// added to the road.
    bool isMatchedType(Cell* next, Cell* current, int32_t direction);
    /// The output step for the finish block `f` (the second block is not used).
    void isPathDone(Cell* f, Cell* unused);
    /// Adds the layout to VectorPath; false, adding nothing, when an equal one is there already.
    bool addVector(std::vector<int32_t> layout);
    /// For a straight: whether the neighbour through b's right (else left) gate, or for the upright
    /// its bottom (else top) gate, exists. For a curve: whether the cell diagonally across its two
    /// openings exists, reached through one neighbour and then that one's, the pair chosen by which
    /// of two of b's gates is open (see the body). False for any other type or neither gate open.
    bool isAdjcentExist(Cell* b, int32_t type);
    /// Sets b's gates from its type, then whether a and b have a facing pair of open gates.
    bool isMatchedBlock(Cell* a, Cell* b);

    // State, for the board side and for tests.
    const std::vector<int32_t>& getPathTags() const { return pathTags; }
    int32_t getStepCount() const { return stepCount; }
    bool isRestartRequested() const { return restartRequested; }
    bool isLevelDone() const { return levelDone; }
    Cell* getStartBlock() const { return startBlock; }
    Cell* getFinishBlock() const { return finishBlock; }
    /// The block of row i and column j; null outside the board.
    Cell* getCell(int i, int j) const { return i >= 0 && i < 10 && j >= 0 && j < 10 ? cells[i][j] : nullptr; }

protected:
    RoadSearch() = default;

    /// The board's block with that tag; null when there is none or it is not a block.
    virtual Cell* cellWithTag(int32_t tag) const = 0;
    /// Shows the picture of `type` on the block's road picture.
    virtual void showRoadPicture(Cell* cell, int32_t type) = 0;
    /// Replaces the generator by a new one without a transition.
    virtual void restartNow() = 0;
    /// Replaces the generator by a new one 5 s from now.
    virtual void restartLater() = 0;
    /// Drops every restart that restartLater asked for.
    virtual void dropPendingRestarts() = 0;

    std::vector<int32_t> pathTags;   ///< the road of the last road check, start first
    std::vector<int32_t> blankTypes;  ///< what cells off a printed road become
    Cell* cells[10][10] = {};         ///< [row][column]
    Cell* startBlock = nullptr;
    Cell* finishBlock = nullptr;
    int32_t stepCount = 0;
    bool restartRequested = false;
    bool levelDone = false;

private:
    using Side = roadsearch::Side;

    /// A search step whose candidates are still being tried.
    struct Frame {
        Cell* block;
        std::vector<int32_t> candidates;
        std::size_t next = 0;
    };

    static bool isOpen(const Cell& cell, Side side);
    static void close(Cell& cell, Side side);
    static std::optional<Side> firstOpenGate(const Cell& cell, const Side (&order)[4]);
    Cell* neighbour(Cell* b, Side side) const;
    bool isFinish(const Cell* cell) const { return cell != nullptr && cell->getTag() == finishBlock->getTag(); }
    /// Steps 1 to 3 of a search step; pushes its frame unless it returns at once.
    void enterStep(Cell* b, std::vector<Frame>& stack);
    /// OnTapped up to its nested step; answers the block to search on from, if any.
    Cell* place(Cell* b, int32_t type);
    /// From p through `side` onto a fitting piece n: closes both gates and answers n; else, when n
    /// is the finish facing that side, runs the output step; answers null then.
    Cell* stepAlong(Cell* p, Side side);
};

// --------------------------------------------------------------------------------------------------

template <class Cell>
bool RoadSearch<Cell>::isOpen(const Cell& cell, Side side) {
    switch (side) {
        case Side::Left: return cell.isOpenLeftGate();
        case Side::Right: return cell.isOpenRightGate();
        case Side::Top: return cell.isOpenTopGate();
        case Side::Bottom: break;
    }
    return cell.isOpenBottomGate();
}

template <class Cell>
void RoadSearch<Cell>::close(Cell& cell, Side side) {
    switch (side) {
        case Side::Left: cell.CloseLetfGate(); return;
        case Side::Right: cell.CloseRightGate(); return;
        case Side::Top: cell.CloseTopGate(); return;
        case Side::Bottom: cell.CloseBottomGate(); return;
    }
}

template <class Cell>
std::optional<roadsearch::Side> RoadSearch<Cell>::firstOpenGate(const Cell& cell, const Side (&order)[4]) {
    for (Side side : order)
        if (isOpen(cell, side)) return side;
    return std::nullopt;
}

template <class Cell>
Cell* RoadSearch<Cell>::neighbour(Cell* b, Side side) const {
    const int32_t tag = b->getTag();
    Cell* n = nullptr;
    switch (side) {
        case Side::Left: n = cellWithTag(tag - 1); break;
        case Side::Right: n = cellWithTag(tag + 1); break;
        case Side::Top: n = cellWithTag(tag - GridWidth); break;
        case Side::Bottom: n = cellWithTag(tag + GridWidth); break;
    }
    if (n == nullptr) return nullptr;
    // Exact comparisons on purpose: a cell whose centre is off by one unit is no neighbour.
    const bool sameRow = n->getPositionY() == b->getPositionY();
    const bool sameColumn = n->getPositionX() == b->getPositionX();
    const bool horizontal = side == Side::Left || side == Side::Right;
    return (horizontal ? sameRow : sameColumn) ? n : nullptr;
}

template <class Cell>
Cell* RoadSearch<Cell>::FindAdjcent(Cell* b, int32_t side) {
    switch (side) {
        case ADJACENT_LEFT: return neighbour(b, Side::Left);
        case ADJACENT_RIGHT: return neighbour(b, Side::Right);
        case ADJACENT_BOTTOM: return neighbour(b, Side::Bottom);
        case ADJACENT_TOP: return neighbour(b, Side::Top);
        default: return nullptr;
    }
}

template <class Cell>
Cell* RoadSearch<Cell>::getSprite(Cell* b, int32_t direction) {
    switch (direction) {
        case SWIPE_LEFT: return neighbour(b, Side::Left);
        case SWIPE_RIGHT: return neighbour(b, Side::Right);
        case SWIPE_UP: return neighbour(b, Side::Top);
        case SWIPE_DOWN: return neighbour(b, Side::Bottom);
        default: return nullptr;
    }
}

template <class Cell>
void RoadSearch<Cell>::Test(Cell* b) {
    // Each step tries its candidates in turn and nests the next step inside each try; the nesting
    // can reach thousands of levels, so the steps under way are kept here, in the same order of work.
    std::vector<Frame> stack;
    enterStep(b, stack);
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (levelDone || frame.next >= frame.candidates.size()) {
            stack.pop_back();
            continue;
        }
        Cell* current = frame.block;
        current->ResetGateStatus();
        const int32_t candidate = frame.candidates[frame.next++];
        if (Cell* a = place(current, candidate)) enterStep(a, stack);
    }
}

template <class Cell>
void RoadSearch<Cell>::enterStep(Cell* b, std::vector<Frame>& stack) {
    const int32_t before = stepCount++;
    if (before >= kStepLimit) {
        if (restartRequested || levelDone) return;
        // The step that reaches the limit asks for the restart and still does its own work.
        restartRequested = true;
        restartNow();
    }
    if (levelDone) return;
    b->SaveGateStatus();
    stack.push_back(Frame{b, getMatchedType(b)});
}

template <class Cell>
std::vector<int32_t> RoadSearch<Cell>::getMatchedType(Cell* b) {
    const auto side = firstOpenGate(*b, roadsearch::kCandidateOrder);
    if (!side) return {};
    const auto pieces = roadsearch::fittingPieces(*side);
    return shuffledWithNewRandomDevice({pieces.begin(), pieces.end()});
}

template <class Cell>
void RoadSearch<Cell>::OnTapped(Cell* b, int32_t type) {
    if (Cell* a = place(b, type)) Test(a);
}

template <class Cell>
Cell* RoadSearch<Cell>::place(Cell* b, int32_t type) {
    if (levelDone) return nullptr;
    const auto towards = firstOpenGate(*b, roadsearch::kNeighbourOrder);
    if (!towards) return nullptr;
    Cell* a = neighbour(b, *towards);
    if (a == nullptr) return nullptr;
    if (!a->isMoveAble()) {
        isLevelCompleted();
        return nullptr;
    }
    // The neighbour came from the order right, left, top, bottom, the gates to close come from the
    // order bottom, top, left, right; the two agree while b has one open gate, which is the rule.
    const Side gate = *firstOpenGate(*b, roadsearch::kCandidateOrder);
    a->setBlockType(type);
    a->ResetGate();
    showRoadPicture(a, type);
    switch (gate) {
        case Side::Bottom: a->CloseTopGate(); b->CloseBottomGate(); break;
        case Side::Top: b->CloseTopGate(); a->CloseBottomGate(); break;
        case Side::Left: b->CloseLetfGate(); a->CloseRightGate(); break;
        case Side::Right: a->CloseLetfGate(); b->CloseRightGate(); break;
    }
    isPathDone(a);
    return a;
}

template <class Cell>
bool RoadSearch<Cell>::isPathDone(Cell* p) {
    for (Side side : roadsearch::kFinishLookOrder)
        if (isOpen(*p, side) && isFinish(neighbour(p, side))) isLevelCompleted();
    return true;
}

template <class Cell>
bool RoadSearch<Cell>::isLevelCompleted() {
    pathTags.clear();
    for (int i = 0; i < GridWidth && i < 10; ++i)
        for (int j = 0; j < GridHeight && j < 10; ++j)
            if (cells[i][j] != nullptr) cells[i][j]->ResetGate();

    int32_t direction = 0;
    switch (startBlock->getBlockType()) {
        case SCREWED_B: direction = SWIPE_DOWN; break;
        case SCREWED_R: direction = SWIPE_RIGHT; break;
        case SCREWED_T: direction = SWIPE_UP; break;
        case SCREWED_L: direction = SWIPE_LEFT; break;
        default: return false;
    }
    const Side out = *roadsearch::sideOf(direction);
    Cell* next = getSprite(startBlock, direction);
    if (next == nullptr) return false;
    const auto fits = roadsearch::fittingPieces(out);
    if (std::find(fits.begin(), fits.end(), next->getBlockType()) == fits.end()) return false;

    pathTags.push_back(startBlock->getTag());
    pathTags.push_back(next->getTag());
    startBlock->CloseRightGate();
    startBlock->CloseLetfGate();
    startBlock->CloseTopGate();
    startBlock->CloseBottomGate();
    close(*next, roadsearch::opposite(out));
    isPathExist(next);
    return true;
}

template <class Cell>
bool RoadSearch<Cell>::isMatchedType(Cell* next, Cell* current, int32_t direction) {
    if (next == nullptr) return false;
    const auto sides = roadsearch::walkSidesOf(current->getBlockType());
    const auto side = roadsearch::sideOf(direction);
    if (!sides || !side || (sides->first != *side && sides->second != *side)) return false;
    const auto fits = roadsearch::fittingPieces(*side);
    if (std::find(fits.begin(), fits.end(), next->getBlockType()) == fits.end()) return false;
    pathTags.push_back(next->getTag());
    return true;
}

template <class Cell>
Cell* RoadSearch<Cell>::stepAlong(Cell* p, Side side) {
    static constexpr int32_t kDirectionOf[] = {SWIPE_LEFT, SWIPE_RIGHT, SWIPE_UP, SWIPE_DOWN};
    const int32_t direction = kDirectionOf[static_cast<int>(side)];
    Cell* n = getSprite(p, direction);
    if (isMatchedType(n, p, direction)) {
        close(*p, side);
        close(*n, roadsearch::opposite(side));
        return n;
    }
    if (isFinish(n) && n->getBlockType() == roadsearch::endPieceFacing(side)) isPathDone(n, p);
    return nullptr;
}

template <class Cell>
void RoadSearch<Cell>::isPathExist(Cell* p) {
    // The entry side is closed, so a piece has one way out and the walk follows the road; it nests
    // only when it leaves by the first side, at most once per cell of the board.
    for (;;) {
        const auto sides = roadsearch::walkSidesOf(p->getBlockType());
        if (!sides) return;
        if (isOpen(*p, sides->first)) {
            if (Cell* n = stepAlong(p, sides->first)) isPathExist(n);
        }
        if (!isOpen(*p, sides->second)) return;
        Cell* n = stepAlong(p, sides->second);
        if (n == nullptr) return;
        p = n;
    }
}

template <class Cell>
void RoadSearch<Cell>::isPathDone(Cell* f, Cell*) {
    if (f == nullptr || levelDone) return;
    pathTags.push_back(f->getTag());
    if (pathTags.size() < kMinimumRoadCells) {
        restartLater();
        return;
    }

    const int32_t cellCount = GridWidth * GridWidth;
    std::vector<int32_t> layout;
    for (int32_t k = 0; k < cellCount; ++k) {
        Cell* cell = cellWithTag(CELL_TAG_BASE + k);
        if (cell == nullptr) continue;
        if (std::find(pathTags.begin(), pathTags.end(), cell->getTag()) != pathTags.end()) {
            layout.push_back(cell->getBlockType());
            continue;
        }
        cell->setBlockType(blankTypes.front());
        showRoadPicture(cell, BLANK_BLOCK);
        layout.push_back(BLANK_BLOCK);
    }
    // VectorPath keeps its own copy; the layout is also what the board now shows, cell by cell.
    if (!addVector(layout)) return;

    std::vector<int32_t> diamonds;
    for (int32_t tag : pathTags) {
        const Cell* cell = cellWithTag(tag);
        if (cell == nullptr) continue;
        const int32_t type = cell->getBlockType();
        if (type == EMPTY_BLOCK || (type >= SCREWED_B && type <= SCREWED_L)) continue;
        if (diamonds.size() < kDiamondCount) diamonds.push_back(type);
    }
    const auto items = levelEntryLogItems(CurrentLevel, layout, startBlock->getTag() - CELL_TAG_BASE,
                                          finishBlock->getTag() - CELL_TAG_BASE, diamonds);
    engine::EngineLog& log = engine::Engine::get().log();
    for (std::size_t i = 0; i + 1 < items.size(); ++i) log.write(items[i]);
    levelDone = true;
    log.write(items.back());

    ++CurrentLevel;
    dropPendingRestarts();
    restartLater();
}

template <class Cell>
bool RoadSearch<Cell>::addVector(std::vector<int32_t> layout) {
    for (const auto& earlier : VectorPath)
        if (earlier == layout) return false;
    VectorPath.push_back(std::move(layout));
    return true;
}

template <class Cell>
bool RoadSearch<Cell>::isAdjcentExist(Cell* b, int32_t type) {
    const auto across = [this, b](int32_t first, int32_t second) {
        Cell* n = FindAdjcent(b, first);
        return n != nullptr && FindAdjcent(n, second) != nullptr;
    };
    switch (type) {
        case HORIZONTAL_BLOCK:
            if (b->isOpenRightGate()) return FindAdjcent(b, ADJACENT_RIGHT) != nullptr;
            if (b->isOpenLeftGate()) return FindAdjcent(b, ADJACENT_LEFT) != nullptr;
            return false;
        case VERTICAL_BLOCK:
            if (b->isOpenBottomGate()) return FindAdjcent(b, ADJACENT_BOTTOM) != nullptr;
            if (b->isOpenTopGate()) return FindAdjcent(b, ADJACENT_TOP) != nullptr;
            return false;
        case CURVE_L_B:
            if (b->isOpenRightGate()) return across(ADJACENT_LEFT, ADJACENT_BOTTOM);
            if (b->isOpenTopGate()) return across(ADJACENT_BOTTOM, ADJACENT_LEFT);
            return false;
        case CURVE_R_T:
            if (b->isOpenLeftGate()) return across(ADJACENT_RIGHT, ADJACENT_TOP);
            if (b->isOpenBottomGate()) return across(ADJACENT_TOP, ADJACENT_RIGHT);
            return false;
        case CURVE_L_T:
            if (b->isOpenRightGate()) return across(ADJACENT_LEFT, ADJACENT_TOP);
            if (b->isOpenBottomGate()) return across(ADJACENT_TOP, ADJACENT_LEFT);
            return false;
        case CURVE_R_B:
            if (b->isOpenLeftGate()) return across(ADJACENT_RIGHT, ADJACENT_BOTTOM);
            if (b->isOpenTopGate()) return across(ADJACENT_BOTTOM, ADJACENT_RIGHT);
            return false;
        default: return false;
    }
}

template <class Cell>
bool RoadSearch<Cell>::isMatchedBlock(Cell* a, Cell* b) {
    b->ResetGate();
    return (a->isOpenRightGate() && b->isOpenLeftGate()) || (b->isOpenRightGate() && a->isOpenLeftGate()) ||
           (a->isOpenTopGate() && b->isOpenBottomGate()) || (b->isOpenTopGate() && a->isOpenBottomGate());
}
