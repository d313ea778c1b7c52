// The diamond shop: the balance, and one offer, a rewarded video worth 50 diamonds, covered by a
// three-minute countdown after each grant. The start of the countdown is stored, so that a shop
// opened again while it runs resumes it.
#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
}  // namespace engine
class DiamondTopPanel;

/// A popup layer that its opener adds as a child at z 100. It swallows every touch while it is on
/// screen. Node pointers are plain pointers into the shop's own node tree.
class MainShop : public engine::Layer {
public:
    /// Diamonds a watched video gives.
    static constexpr std::int32_t kVideoReward = 50;
    /// The tag of `coolDownCover`.
    static constexpr int kCoverTag = 215;

    /// A new shop whose set-up has run, owned by the release pool; null when the set-up fails.
    static MainShop* create();

    ~MainShop() override = default;
    /// Reports the screen, hides the host's promotions, makes the listeners (leaving the event
    /// dispatcher as it is) and builds the shop.
    bool init() override;

    /// Builds the node tree, starts the balance refresh and restores a cool-down still running.
    void Create_PlayArea();

    /// The two buttons; always claims the touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Records the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);
    /// The back key: does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// The poll of the video's completion flag, every frame from a video tap until it is granted.
    void update(float dt) override;
    /// The countdown's tick, every second while it runs.
    void TimerCount();

    /// Ignores taps (still swallowing them) for `seconds`, cancelling an earlier pending end.
    void Touch_Method(float seconds);
    void EnableTouch();
    void DisableTouch();
    void EnableKeyBack();
    void DisableKeyBack();

    DiamondTopPanel* getTopPanel() const { return topPanelLayer_; }
    engine::Label* getDiamondLabel() const;
    engine::Label* getTimerLabel() const { return timerLabel_; }
    engine::Node* getContentLayer() const { return contentLayer_; }
    engine::ImageNode* getCloseButton() const { return closeButton_; }
    engine::ImageNode* getVideoButton() const { return videoButton_; }
    engine::ImageNode* getCoolDownCover() const { return coolDownCover_; }
    std::int32_t getTimerMinutes() const { return timerMinutes_; }
    std::int32_t getTimerSeconds() const { return timerSeconds_; }
    const PopupInput& getInput() const { return input_; }

private:
    /// The video's flag was seen: the reward is stored at once, shown when its flight lands, and
    /// the cover comes 0.5 s later.
    void grantVideoReward();
    /// A new three-minute countdown, stored.
    void startCoolDown();
    /// Resumes the countdown a shop opened earlier stored, when it is still running.
    void restoreCoolDown();
    void showCountdown();
    void startTicking();

    DiamondTopPanel* topPanelLayer_ = nullptr;
    engine::Label* timerLabel_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    engine::ImageNode* closeButton_ = nullptr;
    engine::ImageNode* videoButton_ = nullptr;
    engine::ImageNode* coolDownCover_ = nullptr;
    std::int32_t timerMinutes_ = 0;
    std::int32_t timerSeconds_ = 0;
    std::int32_t videoReward_ = kVideoReward;
    PopupInput input_;
    engine::Vec2 touchPoint_;
};
