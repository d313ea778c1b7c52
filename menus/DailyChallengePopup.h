// The daily-challenge popup: today's three tasks, each to complete ten levels on one board size,
// with their progress, rewards and claims, and a countdown to midnight.
#pragma once

#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Platform.h"
#include "engine/Touch.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
class ProgressBar;
}  // namespace engine
class DiamondTopPanel;

/// Reads today's sizes, counters and claim flags once, at set-up; writes only a claim (its flag
/// and its reward, in one flush). Swallows every touch while it is on screen.
class DailyChallengePopup : public engine::Layer {
public:
    /// Slots, numbered 1 to 3 as their store keys are.
    static constexpr int kSlots = 3;

    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static DailyChallengePopup* create();

    ~DailyChallengePopup() override = default;
    /// Reports the screen, hides the cross-promotion popup and more-button, builds the node tree,
    /// starts the balance refresh and the countdown, and sets up its listeners; input switched on.
    bool init() override;
    /// Empty; never scheduled.
    void update(float dt) override;
    /// The back key does nothing here: only the close button ends the popup.
    void onKeyReleased(engine::KeyCode key);

    /// Writes the time left until the next midnight of the platform's local time; every frame.
    void StartTimer();

    /// A claim button not yet tinted, then the close button, unless the screen below has taken its
    /// exit; always claims the touch.
    bool onTouchesBegan(const engine::Touch& touch);
    /// Only record the touch point.
    void onTouchesMoved(const engine::Touch& touch);
    void onTouchesEnded(const engine::Touch& touch);

    /// Hand touches to the handlers again, or hold them: held touches are still claimed and
    /// swallowed, so nothing below the popup hears them.
    void EnableTouch() { input.releaseTouches(); }
    void DisableTouch() { input.holdTouches(); }
    /// Switch the back-key listener on or off; it wakes 1 s after the set-up.
    void EnabledKeyBack() { input.enableKeyBack(); }
    void DisableKeyBack() { input.disableKeyBack(); }
    /// The name the shared popup input wakes the back key by.
    void EnableKeyBack() { EnabledKeyBack(); }

    /// "hh:mm:ss" left from `now` until the next midnight; 24:00:00 at midnight itself.
    static std::string countdownText(const engine::LocalTime& now);

    /// Slot `slot`'s claim button (1 to 3); null for a slot whose stored size is outside the table.
    engine::ImageNode* getClaimButton(int slot) const { return claimButtons.at(static_cast<std::size_t>(slot - 1)); }
    /// Slot `slot`'s progress bar (1 to 3); null like its claim button.
    engine::ProgressBar* getProgressBar(int slot) const { return progressBars.at(static_cast<std::size_t>(slot - 1)); }
    /// Slot `slot`'s panel (1 to 3).
    engine::ImageNode* getSlotPanel(int slot) const { return slotPanels.at(static_cast<std::size_t>(slot - 1)); }
    engine::ImageNode* getCloseButton() const { return closeButton; }
    engine::Label* getTimerLabel() const { return timerLabel; }
    DiamondTopPanel* getTopPanel() const { return topPanelLayer; }

private:
    void buildSlot(int slot);
    /// The touch in the popup's space, recorded, and answered in world space.
    engine::Vec2 recordTouch(const engine::Touch& touch);
    void claim(int slot);
    void close();

    PopupInput input;  // the back-key listener and the swallowing touch listener
    engine::Vec2 touchPoint;
    engine::ImageNode* backdrop = nullptr;
    DiamondTopPanel* topPanelLayer = nullptr;
    engine::Node* bodyLayer = nullptr;
    engine::ImageNode* closeButton = nullptr;
    std::array<engine::ImageNode*, kSlots> slotPanels{};
    std::array<engine::ImageNode*, kSlots> claimButtons{};
    std::array<engine::ProgressBar*, kSlots> progressBars{};
    engine::Label* timerLabel = nullptr;
};
