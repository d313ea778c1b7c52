// The HUD of every board: level, best and target labels, move count, diamonds, powers and the
// Pause, Back, Restart, Setting and Undo buttons. It finds its board through its parent's run-time
// type (BoardKind.h) and holds no pointer to it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "menus/ScreenExit.h"

namespace engine {
class ImageNode;
class Node;
class KeyListener;
class Label;
class Scene;
class Touch;
class TouchListener;
}  // namespace engine
class PowerUpJocker;

/// A board's HUD; its operations that reach the board act only while it is a child of one. Nodes
/// are held as plain pointers: each belongs to the HUD's node tree. Back and Restart take the HUD's
/// one exit (ScreenExit); its touch listener stays off from then on, while the board's own stays on.
class GameSetting : public engine::Layer, public ScreenExit {
public:
    /// Seconds from a Back tap, or a Restart tap on a tap board, to the scene change.
    static constexpr float kLeaveDelay = 0.5f;
    /// Seconds the Magnifier keeps the HUD deaf.
    static constexpr float kMagnifierDeafness = 0.5f;
    /// The z of what the HUD adds to its board.
    static constexpr int kPausePopupZ = 1000;
    static constexpr int kSettingPopupZ = 10000;
    static constexpr int kPowerShopZ = 100;
    static constexpr int kPowerOverlayZ = 10000;
    static constexpr int kRestartFlashZ = 10000;

    /// The number of power buttons and of diamond slots.
    static constexpr int kPowers = 4;
    static constexpr int kDiamondSlots = 3;

    /// A new scene holding a new HUD; owned by the release pool. Nothing opens it.
    static engine::Scene* createScene();
    /// A new HUD after its set-up, owned by the release pool; null when the set-up fails.
    static GameSetting* create();

    ~GameSetting() override = default;
    /// Each frame the power counts follow the progress store.
    void update(float dt) override;
    /// Builds the three bars and the hand; the buttons answer from 3 s after it.
    bool init() override;
    /// The back key does nothing on the HUD.
    virtual void onKeyReleased(engine::KeyCode key);

    /// Pause, Back, Restart, Setting (unless Restart was hit), Undo (unless either was hit), then at
    /// most one power; claims every touch (and never swallows it).
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Pauses the board two levels deep: each of the board's children that has children of its own
    /// has those paused, any other is paused itself; the board, its block layer and the HUD run on.
    /// ResumeGame resumes by the same walk.
    void PauseGame();
    void ResumeGame();

    /// Writes the level number.
    void setLevel(int32_t level);
    /// Writes the best move count of a level completed before.
    void setBest(int32_t best);
    /// Sets the move limit to `par` + 3 and shows it, except in modes 5550 and 5554.
    void setTarget(int32_t par);
    /// Counts one move; `roadDone` is the board's road-done flag after it. The move that reaches the
    /// limit in modes 5555 and 5556 fails the level, unless it completed the road.
    void addMoves(bool roadDone);
    /// The moves counted so far.
    int32_t getMoves() const { return moveCount; }
    /// Greys Undo while the board's undo history is empty, else whitens it; leaves it as it is
    /// under a parent that is no board.
    void RefreshUndoButton();
    /// Where, in world space, the next collected pickup flies to.
    engine::Vec2 getDiamondPosition() const;
    /// Counts a collected pickup, reveals its diamond and stores the level's count when it beats the
    /// stored one, unless the HUD has begun to leave.
    void addDiamondEffect();
    /// Shows the pulsing hand at `position` (HUD space), turned `rotation` degrees, after `delay` s.
    void ShowTapHintHand(engine::Vec2 position, float rotation, float delay);
    /// Stops the hand and parks it off-screen at (10000, 10000), where it stays shown.
    void HideHint();
    /// Slides a random praise word across the board.
    void addAppreciation();
    /// Does nothing; the swipe boards call it at the finish.
    void addFireParticle();
    /// Rewrites the four power counts from the progress store.
    void RefreshPowerLabel();

    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();

    // State ---------------------------------------------------------------------------------------
    int32_t moveCount = 0;     ///< moves counted on this board
    int32_t moveLimit = 0;     ///< the move target plus 3; 0 until setTarget
    int32_t diamondCount = 0;  ///< pickups counted on this board
    engine::Vec2 touchPoint;   ///< the last touch, in HUD space
    engine::TouchListener* touchListener = nullptr;  ///< registered, so retained
    engine::KeyListener* keyListener = nullptr;      ///< registered, so retained
    engine::Layer* bottomBar = nullptr;
    engine::Layer* topBar = nullptr;
    engine::Layer* powerBar = nullptr;
    engine::ImageNode* backButton = nullptr;
    engine::ImageNode* restartButton = nullptr;
    engine::ImageNode* settingButton = nullptr;
    engine::ImageNode* undoButton = nullptr;
    engine::Label* buttonLabels[4] = {};  ///< Back, Restart, Setting, Undo
    engine::ImageNode* pauseButton = nullptr;
    engine::Label* movesLabel = nullptr;
    engine::Label* targetLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::ImageNode* diamondSlots[kDiamondSlots] = {};
    engine::ImageNode* diamondIcons[kDiamondSlots] = {};  ///< hidden until their pickup arrives
    engine::ImageNode* powerIcons[kPowers] = {};          ///< tagged with their power's tag
    engine::Label* powerCountLabels[kPowers] = {};
    engine::ImageNode* handHint = nullptr;

private:
    void addBottomBar();
    void addTopBar();
    void addPowerBar();
    void addListeners();
    void addHand();
    /// The icon the next pickup fills: the first hidden of icons 0 and 1, else icon 2.
    engine::ImageNode* nextDiamondIcon() const;
    /// Whether the node holds the world point.
    bool isHit(const engine::Node* node, engine::Vec2 world) const;
    void tapPause();
    void tapBack();
    void tapRestart();
    void tapSetting();
    /// The one way the HUD puts a popup of its own (pause, settings, power shop) over its board:
    /// `make` runs only under a board, at `z`, and the board is told what covers it.
    void openOverBoard(const std::function<engine::Node*()>& make, int z);
    /// Undo when the button is white and idle.
    void tapUndo();
    /// The power of icon `index`: the shop when none is owned, else its use on a swipe board.
    void usePower(int index);
    /// One use counted (two for the Destroyer) and one owned count taken, each write flushed on its
    /// own; the icon's label shows the new count.
    void spendPower(int index);
    /// Adds the power overlay to the board; null when its set-up fails.
    static PowerUpJocker* addPowerOverlay(engine::Node* board);
    /// Runs `step` (pause or resume) on the nodes of PauseGame's walk.
    void walkBoard(void (engine::Node::*step)());
};
