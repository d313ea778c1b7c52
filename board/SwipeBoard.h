// What the three swipe boards share: their state, their set-up, the level load and shuffle, the grid
// of blocks and the board operations the HUD, the power overlay and the level-end popups call. Only
// the three final board classes derive from it, each with its SwipeBoardProfile, and no run-time
// type test names it (see BoardKind.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/CarRoute.h"
#include "board/SwipeBoardProfile.h"
#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"

namespace engine {
class ImageNode;
class KeyListener;
class Label;
class ParticleSystem;
class TimedAction;
class Touch;
class TouchListener;
}  // namespace engine
class Block;
class GameSetting;
struct NextPiece;

/// What a block's border state holds on the swipe boards (Block::setBorderState).
enum BorderState : int32_t {
    BORDER_WHITE = 0,  ///< the dragged block's white border; also a block never touched
    BORDER_RED = 1,    ///< the dragged block's red border: the finger is over a fixed or end piece
    BORDER_GLOW = 2,   ///< the block has been hovered and got the white glow
};

/// The shared body of SwipeClassicMode, SwipeRotationMode and SwipeStarMode. A board takes no
/// arguments: its set-up reads GridWidth, CurrentLevel, LevelMode and SelectedTheme. Nodes are held
/// as plain pointers: every one belongs to the engine's node tree and lives as long as the board.
/// A board whose level is not in the catalogue builds no blocks, signs or car (one log line), and
/// its operations then find nothing to act on.
class SwipeBoard : public engine::Layer {
public:
    /// The largest board side the tables hold.
    static constexpr int kMaxSide = 10;

    ~SwipeBoard() override;

    /// The per-frame tick of the drive.
    void update(float dt) override;
    /// The whole set-up, in the order of the board's profile; fails only when the layer's fails.
    bool init() override;
    /// The back key does nothing on a board.
    virtual void onKeyReleased(engine::KeyCode key);

    /// A touch start: picks up the movable block under it while the board is idle and claims the
    /// touch (also when nothing is picked); once the road is complete, only taps the car and claims
    /// nothing.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// While a block is picked up: it follows the finger, and the block under it glows.
    virtual void onTouchesMoved(const engine::Touch& touch);
    /// While a block is picked up: drops it onto the first valid target in reach (a 0.2 s swap)
    /// or snaps it back home.
    virtual void onTouchesEnded(const engine::Touch& touch);
    /// A touch cut off before its release (the host cancelled it, or the app went to the
    /// background): a picked-up block snaps back as from a release over no target; nothing swaps,
    /// shakes or turns, and no move is counted.
    virtual void onTouchesCancelled(const engine::Touch& touch);

    // Level ---------------------------------------------------------------------------------------
    /// Loads CurrentLevel of the GridWidth x GridWidth catalogue and shuffles it; where the profile
    /// says so, each pass's count goes to the HUD as its target. Run once, by the set-up.
    void LevelDesign();
    /// A random straight or curve cell of `types`; none when there is none.
    std::optional<std::size_t> getPathIndex(std::vector<int32_t> types);
    /// A random cell of `types` that is no end piece (blanks and road pieces alike); none when there
    /// is none.
    std::optional<std::size_t> getBlankIndex(std::vector<int32_t> types);
    /// Whether the set-up found its level in the catalogue.
    bool hasLevel() const { return levelLoaded; }

    // Grid ----------------------------------------------------------------------------------------
    /// Builds the block layer, one block per cell with its children, the signs, the car with its
    /// flame and exhaust and the pickups; everything pops in from 1 s on. Run once, by the set-up.
    void createGridBox();
    /// Gives up to three random road pieces a pickup. Run by createGridBox.
    void addDiamondToGrid();
    /// Gives the block standing exactly on each cell centre k the tag CELL_TAG_BASE + k, the local
    /// z-order k + 1 and that tag as its label; a cell with no block on its centre is skipped.
    void RefreshTag();
    /// The first block, in table order, whose position equals `point` (block layer space) exactly;
    /// null when none.
    Block* getSpriteAtPosition(engine::Vec2 point) const;

    // Input switches ------------------------------------------------------------------------------
    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();

    // Moves ---------------------------------------------------------------------------------------
    /// Whether the node is a block of type EMPTY_BLOCK.
    static bool isBlockEmpty(const engine::Node* node);
    /// Hides every block's border-or-glow overlay; the border states stay.
    void AllDisabledGlowAndBorder();
    /// Undoes the last swap at once (no walk, no count); called by the HUD's Undo. While either
    /// block of the last swap still moves (or is held) it undoes nothing and keeps the entry. The
    /// HUD's Undo is refreshed in every case.
    void UndoCall();
    /// Whether a drag or a settling swap or turn is under way.
    bool isMoving() const { return moveState != MoveState::Idle; }
    /// Whether a move is under way or any block runs a timed action: no power acts then.
    bool isAnyBlockMoving() const;

    // Road walk -----------------------------------------------------------------------------------
    /// One whole road walk from the start piece: refills pathTags and walkTags and, when it
    /// reaches the finish, completes the road (once per board).
    void isLevelCompleted();
    /// The neighbour of `block` in a SWIPEDIRECTION, when it stands in line (BlockGrid::getSprite).
    Block* getSprite(Block* block, int32_t direction) const;
    /// Completes the road when `reached` is the finish: hint off, undo history cleared, the finish
    /// ends both tag lists, the hand on the car, the route built, pathDone set, the praise word,
    /// the flame and the car's pulse. Once pathDone is set it only appends the finish's tag.
    /// `other` is not read.
    void isPathDone(Block* reached, Block* other);
    /// Every block of `type`, in table order (the order the blocks were made, not their cells).
    std::vector<Block*> getBlock(int32_t type) const;
    /// The tap boards' slide step, kept on the swipe boards too (BlockGrid::FindNeighbourUsingTag);
    /// nothing on a swipe board calls it.
    engine::Vec2 FindNeighbourUsingTag(Block* block, int32_t direction);

    // Car -----------------------------------------------------------------------------------------
    /// The car's refusal shake when it is tapped before the road is complete; the straights, curves
    /// and combined pieces shake too, each ending on its cell.
    void CarEffectVibrateEffect();
    /// The car's route from pathTags, one move-and-turn step per waypoint; it also starts the
    /// road's highlight. Run by the completion.
    RouteSteps getAction();
    /// Run 0.7 s after the car tap (an action on carParticle): the exhaust starts once more.
    void restartExhaust();
    /// Run 1.5 s after the car tap (an action on the car): the drive starts.
    void startDrive();

    // Other boards' operations --------------------------------------------------------------------
    /// The first-level hint's hand gesture, unless a level of this mode and size was finished.
    void FirstTimeHint();
    /// The hint hand slides from (x1, y1) toward (x2, y2) in `duration` s, `repeats` times, after
    /// `delay` s, then parks off-screen (board space, shifted right by 50 x the width factor).
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeats, int duration);
    /// Stops the hint hand and parks it off-screen at (10000, 10000), where it stays shown.
    void HideHint();
    /// Applies one power: `cellTag` is the chosen block's tag (2373 + cell) for the Joker and the
    /// Destroyer, else 0; `blockType` is the Joker's new type, else 0.
    void PowerAction(int32_t power, int32_t cellTag, int32_t blockType);
    /// Retags every block by its cell, then the blank blocks in table order.
    std::vector<Block*> getPlainBlock();
    /// Every block of the grid in table order, without retagging.
    std::vector<Block*> getAllBlock();
    /// The finish, run once as the car route's last step, which skips it (no store write, sound or
    /// popup) once the HUD has begun to leave.
    void UnUsedBlockRemove();

    // State, in the board's own order. Every member starts zero, false, null or empty. ----------
    engine::KeyListener* keyListener = nullptr;      ///< the back key; registered, so retained
    engine::TouchListener* touchListener = nullptr;  ///< one touch at a time, not swallowing
    engine::Vec2 touchPoint;                         ///< the last touch, in board space
    bool isPicking = false;                          ///< a block is being dragged
    int32_t pickedTag = 0;                           ///< the dragged block's tag when picked up
    engine::ImageNode* hintHand = nullptr;           ///< the first-level hint's hand
    engine::ImageNode* background = nullptr;
    std::vector<engine::Vec2> gridPositions;         ///< cell centres, cell k at index k
    int32_t carSoundId = 0;                          ///< the car start sound's effect id
    engine::Layer* blockLayer = nullptr;             ///< z 2: the blocks, the signs and the car
    Block* blocks[kMaxSide][kMaxSide] = {};          ///< the block made for cell row x n + column
    engine::ImageNode* overlays[kMaxSide][kMaxSide] = {};  ///< each block's border-or-glow child
    Block* pickedBlock = nullptr;                    ///< the block picked up last
    int32_t hoveredTag = 0;                          ///< the tag of the block that glowed last
    engine::Label* tagLabels[kMaxSide][kMaxSide] = {};     ///< each block's hidden tag label
    std::vector<int32_t> gridTypes;                  ///< the shuffled board, one type per cell
    std::vector<int32_t> solutionTypes;              ///< the solved board, one type per cell
    engine::ImageNode* footprints[kMaxSide][kMaxSide] = {};  ///< null where a block has none
    std::vector<int32_t> sourceDestination;          ///< the start cell, then the finish cell
    engine::ImageNode* startMarker = nullptr;
    engine::ImageNode* finishMarker = nullptr;
    engine::ImageNode* car = nullptr;
    engine::ParticleSystem* carParticle = nullptr;   ///< the exhaust, stopped until the drive
    RouteSteps carRoute;                             ///< the drive, built when the road is done
    bool pathDone = false;                           ///< the road joins the start to the finish
    engine::ImageNode* carFire = nullptr;            ///< the flame under the car, hidden
    float boxScale = 0.0f;                           ///< the block scale of the size
    std::vector<int32_t> pathTags;                   ///< the road the last walk found
    Block* startBlock = nullptr;
    Block* finishBlock = nullptr;
    GameSetting* hud = nullptr;                      ///< the HUD, a child at z 1
    std::vector<int32_t> walkTags;                   ///< the last walk's tags, from the start's
    /// The undo history, one entry each per swap: the block dropped on, the block picked up.
    std::vector<Block*> undoTargets;
    std::vector<Block*> undoPicked;

    /// A move's life: idle, dragging, then swapping or turning until its callback, then idle again.
    /// Nothing is picked up while a move settles.
    enum class MoveState { Idle, Dragging, Swapping, Rotating };
    MoveState moveState = MoveState::Idle;

protected:
    explicit SwipeBoard(const SwipeBoardProfile& boardProfile) : profile(boardProfile) {}

    /// What a board adds to the shared moves: after a pick-up, after each drag step, after a
    /// release that swapped nothing, and at the road's completion.
    virtual void blockPicked() {}
    virtual void blockDragged() {}
    virtual void releasedWithoutSwap() {}
    virtual void roadCompleted() {}

    /// The touch point in world space, for hit tests.
    engine::Vec2 touchPointInWorld() const;

    const SwipeBoardProfile& profile;

private:
    void reportScreen();
    void startMusic();
    void addBackground();
    void addHud();
    void addHintHand();
    void addListeners();
    /// The block of cell k with its children, popping in after `popDelay`.
    Block* addBlock(int32_t row, int32_t column, float popDelay);
    void addStartSign(Block* block);
    void addFinishSign(Block* block);
    void addCar(engine::Vec2 carStart, float popDelay);
    /// The car tap of a complete road: from opacity 255 once, the shake and the two callbacks.
    void tapCar();
    bool isCarHit() const;
    /// The first block under the touch point that can be picked up, in table order; null when none.
    Block* blockToPick() const;
    void pickUp(Block* block);
    /// The first valid drop target in reach of the dragged block, in cell order; null when none.
    Block* dropTarget(const engine::Node* dragged) const;
    void swapWith(Block* dragged, Block* target);
    /// The end of a drag that swaps nothing: overlays off, the block home, tags refreshed, idle, and
    /// on level 1 the hint again.
    void snapBack(engine::Node* dragged);
    /// The home cell's centre of a cell tag; the origin for a tag off the board.
    engine::Vec2 homeOf(int32_t tag) const;
    /// The car's shake step: along y when it faces up or down, else along x.
    engine::Vec2 carShakeStep() const;
    /// Whether an undo may move the block now: it runs no action and is not held.
    bool isBusy(const Block* block) const;
    std::vector<Block*> blocksInTableOrder() const;
    /// The drive's work on one block in a frame: its footprint under the driving car, its pickup
    /// in the car's reach.
    void tickBlock(Block* block, engine::ImageNode* footprint, const engine::Rect& carBox);
    /// The pickup flies from the block to the HUD's next diamond.
    void collectPickup(Block* block, engine::Node* pickup);
    /// A piece's road lights up: sparkles and the picture tinted white.
    void lightUp(engine::Node* picture);
    /// One exhaust puff behind the car.
    void puffExhaust();
    /// The next-piece search on the board as the last walk left it; the gates it worked with stay
    /// so until the next walk.
    NextPiece searchNextPiece();
    /// "Hint not Availabel" in a message box, then a walk.
    void tellNoHint();
    /// The Magnifier: the block that belongs in the road's next cell swaps into it.
    void magnify();

    bool levelLoaded = false;
};
