// The HUD of every board: level, best and target labels, move count, diamonds, powers and the
// Pause, Back, Restart, Setting and Undo buttons. It finds its board through its parent's run-time
// type (BoardKind.h).
#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine

/// A board's HUD; its operations run only while it is a child of a board.
class GameSetting : public engine::Layer {
public:
    /// A new scene holding a new HUD; owned by the release pool. Nothing opens it.
    static engine::Scene* createScene();
    /// A new HUD after its set-up, owned by the release pool; null when the set-up fails.
    static GameSetting* create();

    ~GameSetting() override = default;
    bool init() override;

    /// The button taps; claims every touch (and never swallows it).
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Pauses the board under the HUD; ResumeGame undoes the same walk.
    void PauseGame();
    void ResumeGame();

    /// Writes the level number.
    void setLevel(int32_t level);
    /// Writes the best move count of a level completed before.
    void setBest(int32_t best);
    /// Sets the move limit to `par` + 3 and shows it where the mode has a target.
    void setTarget(int32_t par);
    /// Counts one move; `roadDone` is the board's road-done flag after it.
    void addMoves(bool roadDone);
    /// The moves counted so far.
    int32_t getMoves() const;
    /// Greys or whitens Undo by the board's undo history.
    void RefreshUndoButton();
    /// Where, in world space, the next collected pickup flies to.
    engine::Vec2 getDiamondPosition() const;
    /// Counts a collected pickup.
    void addDiamondEffect();
    /// Shows the pulsing hand at `position` (board space), turned `rotation` degrees, after `delay` s.
    void ShowTapHintHand(engine::Vec2 position, float rotation, float delay);
    /// Parks the hand off-screen at (10000, 10000).
    void HideHint();
    /// Shows a praise word over the board.
    void addAppreciation();
    /// Does nothing; the swipe boards call it at the finish.
    void addFireParticle();
    /// Rewrites the four power counts from the progress store.
    void RefreshPowerLabel();

    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();
};
