// The level-failed popup the HUD puts over a board whose move target ran out: the level, the moves
// and the target, "Try Again!", and Level and Restart.
#pragma once

#include "menus/LevelEndPopup.h"

/// Lives until a button replaces the scene; it never removes itself and stores nothing.
class LevelFailedPopup : public LevelEndPopup {
public:
    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static LevelFailedPopup* create();

    ~LevelFailedPopup() override = default;
    bool init() override;

    /// Shows the target reached and the move count; stores nothing.
    void setMoves(int moves, int target);

    engine::ImageNode* getRestartButton() const { return restart_; }
    engine::ImageNode* getLevelButton() const { return level_; }
    engine::Label* getMovesLabel() const { return movesLabel_; }
    engine::Label* getTargetLabel() const { return targetLabel_; }

protected:
    /// Restart, then Level.
    bool hitButtons(engine::Vec2 world) override;

private:
    engine::ImageNode* restart_ = nullptr;
    engine::ImageNode* level_ = nullptr;
    engine::Label* movesLabel_ = nullptr;
    engine::Label* targetLabel_ = nullptr;
};
