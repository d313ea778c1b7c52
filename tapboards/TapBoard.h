// What the four tap boards share: their state, the set-up and grid, the slide input with its
// per-frame decision, undo, the road walk, the car and the finish. Only the four final board classes
// derive from it, each with its TapBoardRules, and no run-time type test names it (see BoardKind.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/CarRoute.h"
#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "tapboards/TapBoardRules.h"

namespace engine {
class ImageNode;
class KeyListener;
class Label;
class MotionStreak;
class ParticleSystem;
class TimedAction;
class Touch;
class TouchListener;
}  // namespace engine
class Block;
class GameSetting;

/// The shared body of ClassicMode, RotationMode, StarMode and MoveMode. A board takes no arguments:
/// its set-up reads GridWidth, GridHeight, CurrentLevel, LevelMode and SelectedTheme. Nodes are held
/// as plain pointers: every one belongs to the engine's node tree and lives as long as the board.
class TapBoard : public engine::Layer {
public:
    /// The largest board side the tables hold.
    static constexpr int kMaxSide = 10;
    /// Where dragStart and dragCurrent stand once a touch's slide has been decided.
    static constexpr float kDecided = 100000.0f;

    /// Releases the car's route.
    ~TapBoard() override;

    /// The car's followers, then the slide decision.
    void update(float dt) override;
    /// The whole set-up; fails, with one log line, for a side outside 3 to 7 or a board that is not
    /// square. A level the loader lacks is built as its size's level 1 with the message box.
    bool init() override;
    /// The back key does nothing on a board.
    virtual void onKeyReleased(engine::KeyCode key);

    /// Once the road is done only taps the car and claims nothing; before, arms a slide on the
    /// first idle movable block under the touch and claims the touch, picked or not.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Follows the finger while a slide is armed.
    virtual void onTouchesMoved(const engine::Touch& touch);
    /// Disarms: a lift before the tick decides slides nothing.
    virtual void onTouchesEnded(const engine::Touch& touch);
    /// A touch cut off before its release (the host cancelled it, or the app went to the
    /// background): the slide it armed is dropped undecided; nothing slides or turns.
    virtual void onTouchesCancelled(const engine::Touch& touch);

    // Level and grid -------------------------------------------------------------------------------
    /// The board's level loader (appendBuiltInLevel over its own level set). Run once, by the
    /// set-up, before the HUD exists.
    virtual void LevelDesign() = 0;
    /// Builds the block layer, the blocks with their pictures and labels, the signs, the car with
    /// its flame, smoke and trails; everything pops in from 1 s on. Run once, by the set-up.
    void createGridBox();
    /// Gives the block standing exactly on each cell centre k the tag CELL_TAG_BASE + k, the local
    /// z-order k + 1 and "k" as its label; a cell with no block on its centre is skipped.
    void RefreshTag();
    /// The first block, in table order, whose position equals `point` (block layer space) exactly;
    /// null when none.
    Block* getSpriteAtPosition(engine::Vec2 point) const;
    /// Whether the node is a block of type EMPTY_BLOCK.
    static bool isBlockEmpty(const engine::Node* node);
    /// The road picture's file name of a block type in SelectedTheme.
    static std::string getResourceNameUsingType(int32_t type);

    // Slides ---------------------------------------------------------------------------------------
    /// The slide target: the position of the idle empty block next to `block` in a SWIPEDIRECTION
    /// and in line with it, which then takes `block`'s place at once and goes on the undo stacks;
    /// otherwise `block`'s own position, and nothing changes.
    engine::Vec2 FindNeighbourUsingTag(Block* block, int32_t direction);
    /// Undoes the last slide in 0.1 s, without a count or a walk; called by the HUD's Undo. While
    /// the last block or hole still moves it undoes nothing and keeps the entry. The HUD's Undo is
    /// refreshed in every case.
    void UndoCall();

    // Road, car and finish -------------------------------------------------------------------------
    /// One road walk from the start, all gates open: refills pathTags and, when it reaches the
    /// finish, completes the road (once per board).
    virtual void isLevelCompleted();
    /// The neighbour of `block` in a SWIPEDIRECTION, when it stands in line (BlockGrid::getSprite).
    Block* getSprite(Block* block, int32_t direction) const;
    /// Completes the road when `reached` is finishBlock itself and opens back toward `other`, the
    /// block the road leaves (a finish of the right type facing elsewhere completes nothing): undo
    /// history cleared, roadCompleted, the finish's tag appended, then finishCompletion. Once
    /// pathDone is set it only appends the finish's tag.
    void isPathDone(Block* reached, Block* other);
    /// The car's drive over pathTags, one move-and-turn step per waypoint; owned by the release pool.
    virtual RouteSteps getAction();
    /// Stores the result and breaks off every block the road does not use; run once, as the drive's
    /// last step, which skips it once the HUD has begun to leave.
    void UnUsedBlockRemove();

    /// Told of a popup the HUD put over the board (pause, settings, power shop), a child of the
    /// board until it goes. The shared body does nothing with it; the move board holds its car.
    virtual void coveredBy(engine::Node* popup);

    // Input switches -------------------------------------------------------------------------------
    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    // State, in the board's own order. Every member starts zero, false, null or empty. ------------
    engine::KeyListener* keyListener = nullptr;      ///< the back key; registered, so retained
    engine::TouchListener* touchListener = nullptr;  ///< one touch at a time, not swallowing
    engine::Vec2 touchPoint;                         ///< the last touch, in board space
    engine::ImageNode* background = nullptr;
    GameSetting* hud = nullptr;                      ///< the HUD, a child of the board
    std::vector<engine::Vec2> gridPositions;         ///< cell centres, cell k at index k
    int32_t moveTarget = 0;                          ///< handed to the HUD's target
    engine::ImageNode* startMarker = nullptr;
    engine::ImageNode* finishMarker = nullptr;
    engine::Layer* blockLayer = nullptr;             ///< the blocks, the signs, the car and the trails
    Block* blocks[kMaxSide][kMaxSide] = {};          ///< the block made for cell row x n + column
    engine::Label* tagLabels[kMaxSide][kMaxSide] = {};  ///< each block's hidden cell-number label
    std::vector<int32_t> gridTypes;                  ///< the level's type code per cell
    std::vector<int32_t> sourceDestination;          ///< the start cell, then the finish cell
    std::vector<int32_t> diamondCells;               ///< the cells that carry a pickup
    engine::Vec2 dragStart;                          ///< where the armed slide's touch began
    engine::Vec2 dragCurrent;                        ///< where the armed slide's touch is now
    bool isPicking = false;                          ///< a slide is armed
    Block* pickedBlock = nullptr;                    ///< the block picked last; kept afterwards
    engine::ImageNode* car = nullptr;
    RouteSteps carRoute;                             ///< the drive, built when the road is done
    bool pathDone = false;                           ///< the road joins the start to the finish
    engine::ParticleSystem* smokeLeft = nullptr;     ///< stopped until the drive; may be null
    engine::ParticleSystem* smokeRight = nullptr;
    engine::ImageNode* carFire = nullptr;            ///< the flame under the car, hidden until done
    float boxScale = 0.0f;                           ///< the block scale of the size
    std::vector<int32_t> pathTags;                   ///< the road the last walk found
    Block* startBlock = nullptr;
    Block* finishBlock = nullptr;
    engine::MotionStreak* streakA = nullptr;         ///< the two trails behind the car
    engine::MotionStreak* streakB = nullptr;
    /// The undo history, one entry each per slide: the empty block slid into, the block that slid.
    std::vector<Block*> undoHoles;
    std::vector<Block*> undoPicked;

protected:
    explicit TapBoard(const TapBoardRules& boardRules) : rules(boardRules) {}

    /// Appends the cell centres, scale and built-in level of GridWidth and CurrentLevel (the rules'
    /// overrides first) to the board's lists; 6 x 6 and 7 x 7 set CurrentLevel to 1; the 3 x 3
    /// fallback shows the message box.
    void appendBuiltInLevel();

    /// Run by the completion once the undo history is cleared, before the finish joins the road.
    virtual void roadCompleted() {}
    /// Switches `picture` to the image file, or failing that the frame, of that name; leaves it as it
    /// was, with one log line, when there is neither.
    static void showPicture(engine::ImageNode& picture, const std::string& file);
    /// The completion's last steps, once the finish has joined the road: the route built, pathDone
    /// set, the car's turn and pulse.
    virtual void finishCompletion();
    /// Run once the car, its flame and its trails are built, with the car's pop-in delay.
    virtual void carAdded(float popDelay);
    /// The drive: the route with the finish appended, run by the car.
    void startDrive();
    /// A new flame on the car at height `y`, flickering, shown.
    void addFire(float y);

    const TapBoardRules& rules;
    /// The block this touch's began picked; null when it picked none (pickedBlock keeps the last).
    Block* touchPick = nullptr;

private:
    /// The level as loaded, with a missing one replaced by its size's level 1.
    void ensureWholeLevel();
    void addHud();
    void addListeners();
    /// The block of cell k with its children, popping in after `popDelay`.
    Block* addBlock(int32_t row, int32_t column, float popDelay);
    void addSigns(Block* block, int32_t cell);
    void addCar(engine::Vec2 carStart, float popDelay);
    /// The trails and the pickups, while the car runs any action.
    void followCar();
    void moveTrails();
    /// Whether `reached` is the end piece whose opening faces `from`, its neighbour in line.
    bool opensBackToward(const Block* reached, const Block* from) const;
    void collectPickups();
    /// The per-frame slide decision: at most one per touch.
    void decideSlide();
    void slide(int32_t direction);
    void disarm();
    /// The car tap of a done road: from opacity 255 once, the board's shake, then the drive.
    void tapCar();
    void breakOff(engine::Node* block);
    std::vector<Block*> blocksInTableOrder() const;
};
