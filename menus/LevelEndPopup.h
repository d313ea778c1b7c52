// What the level-complete and level-failed popups build and do alike: the entrance, the panel with
// its title and level number, the empty diamond back, the two count boxes, the buttons' pop-ins and
// pulse, the swallowing input and the two ways out (the board again, or the level chooser).
#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "menus/PopupEntrance.h"
#include "menus/ScreenInput.h"

namespace engine {
class ImageNode;
class Label;
class Node;
class Touch;
enum class KeyCode;
}  // namespace engine

/// The base of the two level-end popups; nothing else derives from it. Node pointers are plain
/// pointers into the popup's own node tree.
class LevelEndPopup : public engine::Layer {
public:
    /// Seconds between a button's tap and its action; input is off meanwhile.
    static constexpr float kLeaveDelay = 0.3f;
    /// Seconds of the round fade that every button leaves through.
    static constexpr float kLeaveFade = 1.0f;

    ~LevelEndPopup() override = default;

    /// The back key does nothing.
    virtual void onKeyReleased(engine::KeyCode key);
    /// Tests the buttons (see hitButtons); always claims the touch.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    /// Only record the touch point.
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

    void EnabledKeyBack() { input_.EnabledKeyBack(); }
    void DisableKeyBack() { input_.DisableKeyBack(); }
    void EnableTouch() { input_.EnableTouch(); }
    void DisableTouch() { input_.DisableTouch(); }

protected:
    /// Where a button leads.
    enum class Leave {
        Board,    ///< a new scene of the popup's parent's board class
        Chooser,  ///< the home music and the level chooser
    };

    LevelEndPopup() = default;

    /// The set-up up to the diamond back: reports `screenName`, hides the host's promotions, builds
    /// the entrance, the panel, the title (the translation of `titleKey`), the level number of
    /// CurrentLevel and the diamond back. False only when the layer's set-up fails.
    bool buildPanel(const char* screenName, const char* titleKey);
    /// A count box at (314, `y`) in the content layer with its label, which reads the translation
    /// of `key` and ": CurrentLevel" until the popup's setMoves.
    engine::Label* addCountBox(float y, const char* key);
    /// A label in the count font, blue with a light outline, centred in `box` and shrunk to fit,
    /// added to `parent` at `at`.
    static engine::Label* addCountStyleLabel(engine::Node* parent, const std::string& text, float fontSize,
                                             engine::Size box, engine::Vec2 at);
    /// A button image of `frame` at (x, y) in the content layer.
    engine::ImageNode* addButton(const char* frame, float x, float y);
    /// The translation of `key` followed by ": `count`".
    static std::string countText(const char* key, int count);
    /// The entrance's drop and fade (`beforeFade` runs as the backdrop starts to fade in).
    void runEntrance(const std::function<void()>& beforeFade = {});
    /// The button pops in after `delay` seconds.
    static void popIn(engine::ImageNode* button, float delay);
    /// After `delay` seconds `first` runs (when given) and the node pulses for ever.
    static void pulseAfter(engine::Node* node, float delay, std::function<void()> first = {});
    /// Registers the back-key and the swallowing touch listener and switches input on.
    void attachInput();

    /// Tests the buttons at a world point in the popup's order; on a hit, acts and answers true.
    virtual bool hitButtons(engine::Vec2 world) = 0;
    /// The tapped button's squash and click, then input off until `runner` runs the way out
    /// kLeaveDelay later.
    void leave(engine::ImageNode* tapped, engine::Node* runner, Leave where);

    engine::ImageNode* backdrop() const { return entrance_.backdrop(); }
    engine::Layer* content() const { return entrance_.content(); }
    engine::ImageNode* panel() const { return panel_; }
    engine::ImageNode* diamondBack() const { return diamondBack_; }

private:
    /// Input back on, then `where`; with a parent that is no swipe board, Board only turns input on.
    void leaveNow(Leave where);

    ScreenInput input_;
    engine::Vec2 lastTouch_;
    PopupEntrance entrance_;
    engine::ImageNode* panel_ = nullptr;
    engine::ImageNode* diamondBack_ = nullptr;
};
