// The notice that the diamond total does not cover a purchase in the power shop, with a way to
// the diamond shop.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
}  // namespace engine

/// A popup layer the power shop adds over itself at z 100; it swallows every touch while it is on
/// screen and changes no stored value. Node pointers are plain pointers into its own node tree.
class InsufficientDiamondPopup : public engine::Layer {
public:
    /// A new popup whose set-up has run, owned by the release pool; null when the set-up fails.
    static InsufficientDiamondPopup* create();

    ~InsufficientDiamondPopup() override = default;
    /// Reports the screen, hides the host's promotions, makes the listeners (leaving the event
    /// dispatcher as it is) and builds the popup.
    bool init() override;

    /// Close, then STORE; always claims the touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Records the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);
    /// The back key: does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// Ignores taps (still swallowing them) for `seconds`, cancelling an earlier pending end.
    void Touch_Method(float seconds);
    void EnableTouch();
    void DisableTouch();
    void EnableKeyBack();
    void DisableKeyBack();
    /// Ignores taps for 0.5 s while `image` moves to `point` (in its parent's space) in 0.45 s, then
    /// puts it at local z 1.
    void Touch_End_MovingSprite(engine::ImageNode* image, engine::Vec2 point);

    engine::Node* getContentLayer() const { return contentLayer_; }
    engine::ImageNode* getCloseButton() const { return closeButton_; }
    engine::ImageNode* getStoreButton() const { return storeButton_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Label* getMessageLabel() const { return messageLabel_; }
    engine::Label* getStoreLabel() const { return storeLabel_; }
    const PopupInput& getInput() const { return input_; }

private:
    PopupInput input_;
    engine::ImageNode* backdrop_ = nullptr;
    engine::ImageNode* buttonSymbol_ = nullptr;
    engine::ImageNode* diamondBag_ = nullptr;
    engine::ImageNode* diamondPlate_ = nullptr;
    engine::Vec2 touchPoint_;
    engine::Vec2 contentTouchPoint_;
    engine::Layer* contentLayer_ = nullptr;
    engine::ImageNode* panel_ = nullptr;
    engine::ImageNode* closeButton_ = nullptr;
    engine::ImageNode* storeButton_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* messageLabel_ = nullptr;
    engine::Label* storeLabel_ = nullptr;
};
