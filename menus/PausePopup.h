// The pause popup over a paused board: the music and sound switches and Resume, which slides the
// popup away, resumes the board through its HUD and removes the popup. A notification switch and a
// "Rate Us" button are built off-screen, where no tap reaches them.
#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/KeyListener.h"
#include "engine/Layer.h"
#include "menus/PopupEntrance.h"
#include "menus/PopupInput.h"

namespace engine {
class ImageNode;
class Label;
class Touch;
}  // namespace engine

/// The HUD adds it to the board at z 1000 after pausing the board; it swallows every touch until
/// it is removed, and after the Resume tap it acts on none. It keeps no pointer to the board or
/// the HUD: Resume finds the HUD among its parent's children. Node pointers are plain pointers into
/// its own node tree.
class PausePopup : public engine::Layer {
public:
    /// Seconds from the Resume tap until the content starts to slide down and the backdrop to fade.
    static constexpr float kExitDelay = 0.3f;
    /// Seconds the slide and the fade take; the board is resumed and the popup removed at their end.
    static constexpr float kExitSeconds = 1.0f;
    /// Seconds an icon takes to slide to its switch's new place.
    static constexpr float kIconSlide = 0.2f;

    /// One switch row: its plate, and the icon and the two labels the plate carries.
    struct SwitchRow {
        engine::ImageNode* plate = nullptr;
        engine::ImageNode* icon = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::Label* stateLabel = nullptr;  ///< names the position a tap switches to
    };
    /// The rows, by their index in rows.
    static constexpr int kMusicRow = 0;
    static constexpr int kSoundRow = 1;
    static constexpr int kNotificationRow = 2;

    /// A new popup after its set-up, owned by the release pool; null when the set-up fails.
    static PausePopup* create();

    ~PausePopup() override = default;
    /// Does nothing (and is not scheduled).
    void update(float dt) override;
    bool init() override;
    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);

    /// The music, sound and notification plates, "Rate Us", then Resume; the first hit acts. Claims
    /// (and swallows) every touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Record the touch point only.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnabledKeyBack() { input_.enableKeyBack(); }
    void DisableKeyBack() { input_.disableKeyBack(); }
    /// Hands taps to the popup again; DisableTouch holds them (still swallowed, see PopupInput).
    void EnableTouch() { input_.releaseTouches(); }
    void DisableTouch() { input_.holdTouches(); }

    const PopupInput& getInput() const { return input_; }
    engine::ImageNode* backdrop() const { return entrance_.backdrop(); }
    engine::Layer* content() const { return entrance_.content(); }

    // The nodes tests reach, in the popup's order.
    engine::ImageNode* panel = nullptr;
    engine::ImageNode* titlePlate = nullptr;
    std::array<SwitchRow, 3> rows{};  ///< music, sound, notification
    engine::ImageNode* rateUsButton = nullptr;
    engine::ImageNode* resumeButton = nullptr;

private:
    void addRow(int row, engine::Vec2 at, const char* iconFrame, const char* nameKey, float nameBoxWidening);
    /// Flips the row's switch (flag and volume) and shows its new position.
    void flipRow(int row);
    /// The off plate, the icon sliding to x 110, the label naming "On" at (42, 45).
    void showOff(int row);
    /// The on plate, the icon sliding to x 37, the label naming "Off" at (96, 45).
    void showOn(int row);
    /// Resume's exit; the closing step runs kExitDelay + kExitSeconds later.
    void resume();
    /// Resumes the board through the HUD among the parent's children, then removes the popup.
    void close();

    PopupInput input_;
    engine::Vec2 touchPoint_;
    PopupEntrance entrance_;
    engine::Label* rateUsLabel_ = nullptr;
    engine::Label* resumeLabel_ = nullptr;
};
