// The level-complete popup a swipe board puts over itself at the finish: the level, its diamonds,
// the move count and the best, a new-best badge, and Level, Restart and Next.
#pragma once

#include <array>

#include "menus/LevelEndPopup.h"

/// Lives until a button replaces the scene; it never removes itself.
class LevelCompletePopup : public LevelEndPopup {
public:
    /// Where Next waits on the size's last level, out of every touch's reach.
    static constexpr float kOffScreen = 100000.0f;

    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static LevelCompletePopup* create();

    ~LevelCompletePopup() override = default;
    bool init() override;

    /// `moves`: the level's final move count; `best`: the best stored for the level before this
    /// finish saved its own (0 when none). The badge pops when `best` is not 0 and `moves` beats it;
    /// when `best` is 0 or beaten, `moves` is stored as the level's best and shown as the best.
    void setMoves(int moves, int best);

    engine::ImageNode* getNextButton() const { return next_; }
    engine::ImageNode* getRestartButton() const { return restart_; }
    engine::ImageNode* getLevelButton() const { return level_; }
    engine::ImageNode* getBadge() const { return badge_; }
    /// Slot 0 to 2 of the diamond back.
    engine::ImageNode* getSlot(int i) const { return slots_.at(static_cast<std::size_t>(i)); }
    engine::Label* getMovesLabel() const { return movesLabel_; }
    engine::Label* getBestLabel() const { return bestLabel_; }

protected:
    /// Next, Restart, then Level.
    bool hitButtons(engine::Vec2 world) override;

private:
    void addSlots();
    void addBadge();

    std::array<engine::ImageNode*, 3> slots_{};
    engine::ImageNode* badge_ = nullptr;
    engine::ImageNode* restart_ = nullptr;
    engine::ImageNode* level_ = nullptr;
    engine::ImageNode* next_ = nullptr;
    engine::Label* movesLabel_ = nullptr;
    engine::Label* bestLabel_ = nullptr;
};
