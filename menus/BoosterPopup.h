// The power shop: the four powers for 5 diamonds each, with the balance in a top box that opens
// the diamond shop.
#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
}  // namespace engine
class DiamondTopPanel;

/// A popup layer its opener adds at z 100 (over a board) or z 10000 (over a chooser); it swallows
/// every touch while it is on screen. Node pointers are plain pointers into its own node tree.
class BoosterPopup : public engine::Layer {
public:
    /// Rows, top to bottom.
    static constexpr int kRowCount = 4;
    /// The power tag of each row.
    static constexpr std::array<int, kRowCount> kRowPowers{89987, 89989, 89988, 89990};
    /// Diamonds a power costs.
    static constexpr int kPrice = 5;

    /// A new popup whose set-up has run, owned by the release pool; null when the set-up fails.
    static BoosterPopup* create();

    ~BoosterPopup() override = default;
    /// Does nothing.
    void update(float dt) override;
    /// Reports the screen, hides the host's promotions, makes the listeners (leaving the event
    /// dispatcher as it is) and builds the shop.
    bool init() override;
    /// The back key: does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// Close, the top box, then the Buy plates in row order; always claims the touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Records the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// Builds the top box, the shop panel and the rows.
    void Create_PlayArea();
    /// Ignores taps (still swallowing them) for `seconds`, cancelling an earlier pending end.
    void Touch_Method(float seconds);
    void EnableKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    /// The int setting "BoosterValue_%d" of the power.
    static int getBoosterValue(int power);
    /// Stores and flushes it.
    static void setBoosterValue(int power, int value);

    DiamondTopPanel* getTopPanel() const { return topLayer_; }
    engine::Label* getTotalLabel() const;
    engine::ImageNode* getCloseButton() const { return closeButton_; }
    engine::ImageNode* getBuyPlate(int row) const { return buyPlates_.at(static_cast<std::size_t>(row)); }
    engine::ImageNode* getRowPlate(int row) const { return rowPlates_.at(static_cast<std::size_t>(row)); }
    engine::Label* getCountLabel(int row) const { return countLabels_.at(static_cast<std::size_t>(row)); }
    engine::Label* getDescriptionLabel(int row) const { return descriptionLabels_.at(static_cast<std::size_t>(row)); }
    const PopupInput& getInput() const { return input_; }

private:
    /// Sells the row's power, or opens the insufficient-diamond popup; a power whose owned count is
    /// at the int limit is not sold.
    void buy(int row);

    DiamondTopPanel* topLayer_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    engine::ImageNode* closeButton_ = nullptr;
    engine::ImageNode* shopPanel_ = nullptr;
    std::array<engine::ImageNode*, kRowCount> rowPlates_{};
    std::array<engine::ImageNode*, kRowCount> powerIcons_{};
    std::array<engine::ImageNode*, kRowCount> buyPlates_{};
    engine::ImageNode* titlePlate_ = nullptr;
    std::array<engine::Label*, kRowCount> buyLabels_{};
    std::array<engine::Label*, kRowCount> priceLabels_{};
    std::array<engine::Label*, kRowCount> descriptionLabels_{};
    std::array<engine::Label*, kRowCount> countLabels_{};
    std::array<int, kRowCount> prices_{};
    std::array<std::string, kRowCount> descriptions_;
    PopupInput input_;
    std::array<engine::ImageNode*, kRowCount> countBadges_{};
    engine::ImageNode* backdrop_ = nullptr;
    engine::Vec2 touchPoint_;
};
