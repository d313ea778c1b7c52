// The level chooser: the levels of the chosen mode and board size in a scrolling list of three
// columns, each with its number and the diamonds earned on it; locked above the highest unlocked
// level. A level tap opens its board behind the loading overlay; the back image and the back key
// lead to the size chooser.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Widget.h"
#include "menus/ScreenExit.h"
#include "menus/ScreenInput.h"

namespace engine {
class Button;
class ImageNode;
class Label;
class Scene;
class ScrollView;
class Touch;
enum class KeyCode;
}  // namespace engine
class LoadingScreen;

/// The screen leaves once (ScreenExit): from a level tap until its board opening has run, and from
/// the back image or the back key on, no level tap or back key starts another scene change. Node
/// pointers are plain pointers into the screen's node tree.
class LevelSelection : public engine::Layer, public ScreenExit {
public:
    /// The most levels a board size has.
    static constexpr int kMaxLevels = 100;
    /// The scroll view's tag.
    static constexpr int kScrollViewTag = 10011;
    /// Seconds from a level tap to the loading overlay, and to the board's opening.
    static constexpr float kLoadingDelay = 0.5f;
    static constexpr float kOpeningDelay = 2.5f;

    /// The number of levels the chooser and the level-complete popup count for a board size:
    /// 100 for 4 and 6, 80 for 5, 75 for any other width.
    static int levelCount(int32_t gridWidth);

    /// A new scene holding, as its only child, a new level chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new level chooser after its set-up, owned by the release pool; null when the set-up fails.
    static LevelSelection* create();

    ~LevelSelection() override = default;
    /// Builds the screen for LevelMode and GridWidth and submits the mode's score.
    bool init() override;

    /// The back key: the size chooser through a round fade at once.
    virtual void onKeyReleased(engine::KeyCode key);
    /// The back image; always claims the touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Only record the touch point.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// A level button's callback: a press released on an open button opens its level.
    void LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch event);

    void EnabledKeyBack() { input_.EnabledKeyBack(); }
    void DisableKeyBack() { input_.DisableKeyBack(); }
    void EnableTouch() { input_.EnableTouch(); }
    void DisableTouch() { input_.DisableTouch(); }

    /// Levels listed.
    int getLevelCount() const { return levelCount_; }
    /// Button of level `i` + 1, for i below getLevelCount().
    engine::Button* getLevelButton(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    /// Diamond `k` (0 to 2) of level `i` + 1.
    engine::ImageNode* getDiamond(int i, int k) const { return diamonds_.at(static_cast<std::size_t>(3 * i + k)); }
    engine::ImageNode* getBackImage() const { return back_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }
    LoadingScreen* getLoadingScreen() const { return loading_; }

private:
    void addLevelButtons();
    void openBoard();

    ScreenInput input_;
    engine::Vec2 lastTouch_;
    std::array<engine::ImageNode*, 3 * kMaxLevels> diamonds_{};
    engine::ImageNode* backdrop_ = nullptr;
    engine::Layer* content_ = nullptr;
    engine::ImageNode* diamondPanel_ = nullptr;
    engine::ImageNode* back_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    std::array<engine::Button*, kMaxLevels> buttons_{};
    LoadingScreen* loading_ = nullptr;
    int levelCount_ = 0;
};
