// The button: a widget showing a normal, a pressed or a disabled sprite frame, with a callback.
#pragma once

#include <string>

#include "engine/Widget.h"

namespace engine {

class SpriteFrame;

/// Reports began when a touch lands on it, moved while it is held, and on release ended when the
/// touch is still over it, else cancelled. Shows its pressed frame while held over it, its
/// disabled frame while disabled. Anchor (0.5, 0.5); content size the normal frame's.
class Button : public Widget {
public:
    /// A button with frames of the sprite frame cache; an empty pressed or disabled name shows the
    /// normal frame in that state. A name the cache lacks shows nothing in its state, with one log
    /// line. Owned by the release pool.
    static Button* create(const std::string& normalFrame, const std::string& pressedFrame = {},
                          const std::string& disabledFrame = {});

    Button();
    ~Button() override;
    /// The set-up; always succeeds (a missing frame is logged and shows nothing).
    bool init(const std::string& normalFrame, const std::string& pressedFrame, const std::string& disabledFrame);

    /// Disabling drops a press in progress without a report.
    void setEnabled(bool enabled) override;
    /// Whether a touch that landed on it is still held (and not cancelled).
    bool isPressed() const { return held_; }
    /// Whether it is held with the touch over it.
    bool isHighlighted() const { return held_ && over_; }
    /// The frame its state shows; null when that state's frame is missing.
    SpriteFrame* getShownFrame() const;

    void cancelPress() override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// Passes the event to the scroll view around it, which may cancel the press.
    void passToScrollView(WidgetTouch event, const Touch& touch);

    SpriteFrame* normal_ = nullptr;  // the three are retained
    SpriteFrame* pressed_ = nullptr;
    SpriteFrame* disabled_ = nullptr;
    bool held_ = false;
    bool over_ = false;
};

}  // namespace engine
