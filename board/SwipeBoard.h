// What the three swipe boards share: their state, their set-up, the level load and shuffle, the grid
// of blocks and the board operations the HUD, the power overlay and the level-end popups call. Only
// the three final board classes derive from it, each with its SwipeBoardProfile, and no run-time
// type test names it (see BoardKind.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

    /// Claims the touch unless the road is complete.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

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

    // Other boards' operations --------------------------------------------------------------------
    /// Undoes the last swap at once; called by the HUD's Undo.
    void UndoCall();
    /// One whole road walk from the start piece; completes the road when it reaches the finish.
    void isLevelCompleted();
    /// The first-level hint's hand gesture.
    void FirstTimeHint();
    /// Stops the hint hand and parks it off-screen at (10000, 10000), where it stays shown.
    void HideHint();
    /// Applies one power: `cellTag` is the chosen block's tag (2373 + cell) for the Joker and the
    /// Destroyer, else 0; `blockType` is the Joker's new type, else 0.
    void PowerAction(int32_t power, int32_t cellTag, int32_t blockType);
    /// Retags every block by its cell, then the blank blocks in table order.
    std::vector<Block*> getPlainBlock();
    /// Every block of the grid in table order, without retagging.
    std::vector<Block*> getAllBlock();
    /// The finish, run once as the car route's last step.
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
    std::vector<engine::TimedAction*> carRoute;      ///< the drive, built when the road is done
    bool pathDone = false;                           ///< the road joins the start to the finish
    engine::ImageNode* carFire = nullptr;            ///< the flame under the car, hidden
    float boxScale = 0.0f;                           ///< the block scale of the size
    std::vector<int32_t> pathTags;                   ///< the road the last walk found
    Block* startBlock = nullptr;
    Block* finishBlock = nullptr;
    GameSetting* hud = nullptr;                      ///< the HUD, a child at z 1
    std::vector<int32_t> walkTags;                   ///< the last walk's tags, from the start's
    /// The undo history, one entry each per swap: the block dropped on, the block picked up.
    std::vector<engine::ImageNode*> undoTargets;
    std::vector<engine::ImageNode*> undoPicked;

protected:
    explicit SwipeBoard(const SwipeBoardProfile& boardProfile) : profile(boardProfile) {}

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

    bool levelLoaded = false;
};
