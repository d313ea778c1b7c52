// The size chooser: a scrolling list of the five board sizes, each with the diamonds earned on it
// in the current mode, the diamond total with a way into the diamond shop, the shortcut panel and
// a back image to the mode chooser.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/ChooserHeader.h"
#include "menus/ScreenExit.h"
#include "menus/ScreenInput.h"

namespace engine {
class Button;
class ImageNode;
class KeyListener;
class Label;
class Scene;
class ScrollView;
class Touch;
class TouchListener;
class Widget;
enum class KeyCode;
enum class WidgetTouch;
}  // namespace engine
class ButtonPanel;

/// Every node pointer is a plain pointer to an engine-owned child of the chooser.
class GridSelection : public engine::Layer, public ScreenExit {
public:
    static constexpr int kSizeCount = 5;
    /// The smallest board size; row i is the size kFirstSize + i.
    static constexpr int kFirstSize = 3;
    /// The shortcut panel's z-order on the chooser.
    static constexpr int kPanelZ = 12;
    /// The scroll view's tag.
    static constexpr int kScrollTag = 10011;

    /// A new scene holding, as its only child, a new size chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new size chooser after its set-up, owned by the release pool; null when the set-up fails.
    static GridSelection* create();

    ~GridSelection() override = default;
    /// Never scheduled.
    void update(float dt) override;
    /// Builds the chooser, its rows, its panel and its input; false only when the layer's set-up fails.
    bool init() override;
    /// The back key: a round fade to the mode chooser at once.
    virtual void onKeyReleased(engine::KeyCode key);
    /// The diamond group and the back image; every touch is claimed.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// The rows' callback: a press released on a row sets the board size and fades into the level
    /// chooser at once.
    void LevelSelectionLocal(engine::Widget* sender, engine::WidgetTouch event);

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

private:
    void recordTouch(const engine::Touch& touch);
    /// Both listeners and the panel's input off.
    void stopInput();
    /// The panel's input off.
    void stopPanel();

    ScreenInput input_;
    engine::Vec2 touchPoint_;
    engine::ImageNode* draggedSprite_ = nullptr;  // nothing sets it
    engine::ImageNode* background_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    ChooserHeader header_;
    std::vector<std::string> sizeNames_;
    engine::ScrollView* scrollView_ = nullptr;
    // Room for 20 rows; kSizeCount are used.
    std::array<engine::Button*, 20> rowButtons_{};
    std::array<engine::Label*, 20> nameLabels_{};
    std::array<engine::Label*, 20> diamondLabels_{};
    ButtonPanel* panel_ = nullptr;
};
