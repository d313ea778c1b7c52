// The mode chooser: one box per playable mode with a bar of how much of it is done, the diamond
// total with a way into the diamond shop, and a back image to the home screen.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/ChooserHeader.h"
#include "menus/ScreenExit.h"
#include "menus/ScreenInput.h"

namespace engine {
class ImageNode;
class KeyListener;
class Label;
class ProgressBar;
class Scene;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine

/// Every node pointer is a plain pointer to an engine-owned child of the chooser.
class ModeSelection : public engine::Layer, public ScreenExit {
public:
    static constexpr int kModeCount = 3;
    /// Box i sets LevelMode to kFirstMode + i.
    static constexpr int kFirstMode = 5554;

    /// A new scene holding, as its only child, a new mode chooser; owned by the release pool, not running.
    static engine::Scene* createScene();
    /// A new mode chooser after its set-up, owned by the release pool; null when the set-up fails.
    static ModeSelection* create();

    ~ModeSelection() override = default;
    /// Never scheduled.
    void update(float dt) override;
    /// Builds the chooser, its shares and its input; false only when the layer's set-up fails.
    bool init() override;
    /// The back key: a round fade to the home screen at once.
    virtual void onKeyReleased(engine::KeyCode key);
    /// The diamond group, the back image and the boxes; every touch is claimed.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnabledKeyBack();
    void DisableKeyBack();
    void EnableTouch();
    void DisableTouch();

    /// Mode i's share in per cent: (sum over the sizes 3 to 7 of its highest unlocked level - 5) /
    /// 430 x 100, unbounded.
    static double completionShare(int mode);

private:
    void recordTouch(const engine::Touch& touch);
    /// Both listeners off.
    void stopInput();

    ScreenInput input_;
    engine::Vec2 touchPoint_;
    engine::ImageNode* draggedSprite_ = nullptr;  // nothing sets it
    // Room for ten modes; kModeCount are used.
    std::array<engine::ImageNode*, 10> progressBacks_{};
    std::array<engine::Label*, 10> percentLabels_{};
    engine::ImageNode* background_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    ChooserHeader header_;
    std::array<engine::ImageNode*, kModeCount> modeBoxes_{};
    std::array<engine::ProgressBar*, kModeCount> progressBars_{};
};
