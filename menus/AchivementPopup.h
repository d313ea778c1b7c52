// The achievement popup: 36 achievements of the current mode, 20 for finishing levels on the five
// board sizes and 16 for using the four powers, each with its progress, reward and claim.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Touch.h"

namespace engine {
class Button;
class ImageNode;
class Label;
class ProgressBar;
class ScrollView;
class TouchListener;
class Widget;
enum class WidgetTouch;
}  // namespace engine
class DiamondTopPanel;

/// Reads progress and claims once, at set-up; writes only a claim (its flag and its reward, in one
/// flush, paid only when the stored flag was still false). Its own listener claims touches without
/// swallowing them: a touch that none of its widgets takes also reaches the screen below.
class AchivementPopup : public engine::Layer {
public:
    /// Rows in the list.
    static constexpr int kRows = 36;
    /// The close button's tag; a claim button's tag is its row.
    static constexpr int kCloseTag = 2389;

    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static AchivementPopup* create();

    ~AchivementPopup() override = default;
    /// Reports the screen, hides the cross-promotion popup and more-button, builds the node tree,
    /// starts the balance refresh and the list's glide from its bottom to its top, and sets up its
    /// touch listener; input switched on.
    bool init() override;
    /// Empty; never scheduled.
    void update(float dt) override;

    /// The row's progress as a fraction, 1 meaning done, from the current mode's unlocked levels
    /// and power uses; a row outside 0 to 35 logs "NONE" and gives 0.
    float getAchivementPercentage(int row);

    /// The close and claim buttons' callback: acts on a touch that ended on the button only.
    void LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch type);

    /// Record the touch point; began claims the touch.
    bool onTouchesBegan(const engine::Touch& touch);
    void onTouchesMoved(const engine::Touch& touch);
    void onTouchesEnded(const engine::Touch& touch);

    void EnableTouch();
    void DisableTouch();

    /// Row `row`'s claim button, progress bar and percent label (0 to 35).
    engine::Button* getClaimButton(int row) const { return claimButtons.at(static_cast<std::size_t>(row)); }
    engine::ProgressBar* getProgressBar(int row) const { return progressBars.at(static_cast<std::size_t>(row)); }
    engine::Label* getPercentLabel(int row) const { return percentLabels.at(static_cast<std::size_t>(row)); }
    engine::ScrollView* getAchievementList() const { return achievementList; }
    engine::Button* getCloseButton() const { return closeButton; }
    DiamondTopPanel* getTopPanel() const { return topPanelLayer; }

private:
    void buildRow(int row);
    void claim(engine::Button* button);

    engine::TouchListener* touchListener = nullptr;
    engine::Vec2 touchPoint;
    engine::ImageNode* background = nullptr;
    engine::Node* bodyLayer = nullptr;
    engine::Button* closeButton = nullptr;
    engine::ScrollView* achievementList = nullptr;
    std::vector<engine::Button*> claimButtons;
    std::vector<engine::ProgressBar*> progressBars;
    std::vector<engine::Label*> percentLabels;
    DiamondTopPanel* topPanelLayer = nullptr;
    std::vector<std::string> titles;
    std::vector<std::string> descriptions;
    std::vector<int> rewards;
};
