// The daily reward: nine boxes to pick from; the picked one opens on a prize of 400 to 500
// diamonds drawn at set-up, which a rewarded video may double; Collect credits it and closes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class KeyListener;
class Label;
class Touch;
class TouchListener;
enum class KeyCode;
}  // namespace engine
class DiamondTopPanel;

/// Every node pointer is a plain pointer to an engine-owned child of the popup. It swallows every
/// touch for as long as it is on screen; only Collect removes it.
class RewardPopup : public engine::Layer {
public:
    static constexpr int kBoxCount = 9;
    /// The bool flag the 2X video raises.
    static constexpr const char* kVideoFlag = "BtnVideo";

    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static RewardPopup* create();

    ~RewardPopup() override = default;
    /// The poll for the 2X video's flag, every frame from a 2X tap until the flag is seen or the
    /// prize is collected.
    void update(float dt) override;
    /// Builds the boxes, the hidden prize and the balance panel, draws the prize and sets up
    /// swallowing input; false only when the layer's set-up fails.
    bool init() override;
    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);
    /// 2X, Collect or a box; every touch is claimed and swallowed.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    /// The picked box opens on the prize.
    void BoxOpenEffect();
    /// Touch input paused (still swallowing) for `seconds`, in place of a pause still pending.
    void TouchMethod(float seconds);

    void EnableTouch();
    void DisableTouch();
    void EnabledKeyBack();
    void DisableKeyBack();

    /// The prize in diamonds: 400 to 500, doubled once by the video.
    std::int32_t getPrizeAmount() const { return prizeAmount; }

    /// Where box i stands.
    static const std::array<engine::Vec2, kBoxCount> kBoxPositions;

private:
    void recordTouch(const engine::Touch& touch);
    void openPrize();
    void collect();

    DiamondTopPanel* topPanelLayer = nullptr;
    PopupInput input;
    engine::Vec2 touchPoint;
    engine::Layer* boxLayer = nullptr;
    std::array<engine::ImageNode*, kBoxCount> boxes{};
    engine::Layer* prizeLayer = nullptr;
    engine::ImageNode* bigBox = nullptr;
    engine::ImageNode* boxLid = nullptr;
    engine::ImageNode* surprise = nullptr;
    engine::ImageNode* collectButton = nullptr;
    engine::ImageNode* videoButton = nullptr;
    engine::ImageNode* prizeButton = nullptr;
    engine::Label* prizeLabel = nullptr;
    bool boxPicked = false;
    std::int32_t prizeAmount = 0;
};
