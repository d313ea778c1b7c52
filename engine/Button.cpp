// The button's states and its reports.
#include "engine/Button.h"

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace engine {
namespace {

// Turns touches into press reports and picks which of three retained frames is shown. Each touch
// goes first to the scrolling ancestor, if there is one, and that may end the press. The move and
// end handlers therefore look at held_ only afterwards, and report nothing once the press is gone.
SpriteFrame* findFrame(const std::string& name) {
    Engine& engine = Engine::get();
    SpriteFrame* frame = engine.spriteFrameCache().getSpriteFrameByName(name);
    if (frame == nullptr) {
        engine.log().write("button: no sprite frame \"" + name + "\"");
        return nullptr;
    }
    frame->retain();
    return frame;
}

void drop(SpriteFrame*& frame) {
    if (frame != nullptr) frame->release();
    frame = nullptr;
}

}  // namespace

Button* Button::create(const std::string& normalFrame, const std::string& pressedFrame,
                       const std::string& disabledFrame) {
    return make<Button>(normalFrame, pressedFrame, disabledFrame);
}

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }

Button::~Button() {
    drop(normal_);
    drop(pressed_);
    drop(disabled_);
}

bool Button::init(const std::string& normalFrame, const std::string& pressedFrame, const std::string& disabledFrame) {
    normal_ = findFrame(normalFrame);
    // An empty name falls back to the normal frame. Each field takes its own reference even when
    // the frame is shared, which the three drops in the destructor balance.
    pressed_ = findFrame(pressedFrame.empty() ? normalFrame : pressedFrame);
    disabled_ = findFrame(disabledFrame.empty() ? normalFrame : disabledFrame);
    if (normal_ != nullptr) setContentSize(normal_->getOriginalSize());
    return true;
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    // Disabling in mid-press ends the press without a report; the later move or release then
    // reports nothing.
    if (!enabled) held_ = false;
}

SpriteFrame* Button::getShownFrame() const {
    if (!isEnabled()) return disabled_;
    return isHighlighted() ? pressed_ : normal_;
}

void Button::cancelPress() {
    if (!held_) return;
    // Cleared before the report, so a callback that cancels again finds no press and no second
    // Cancelled is sent.
    held_ = false;
    report(WidgetTouch::Cancelled);
}

void Button::passToScrollView(WidgetTouch event, const Touch& touch) {
    ScrollView* scroll = findScrollingAncestor();
    if (scroll == nullptr) return;
    // The cancel that a drag reports may run a callback that removes the list around the button.
    RetainScope<ScrollView> keep(scroll);
    scroll->interceptTouch(event, touch, this);
}

bool Button::onTouchBegan(const Touch& touch) {
    held_ = true;
    over_ = true;
    passToScrollView(WidgetTouch::Began, touch);
    report(WidgetTouch::Began);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    // Passed on even when the press is over, so the scroll view keeps receiving the drag after the
    // button's press was cancelled.
    passToScrollView(WidgetTouch::Moved, touch);
    if (!held_) return;
    over_ = hitTest(touch.getLocation());
    report(WidgetTouch::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    passToScrollView(WidgetTouch::Ended, touch);
    if (!held_) return;
    held_ = false;
    // Only a release over the button counts as a tap.
    report(hitTest(touch.getLocation()) ? WidgetTouch::Ended : WidgetTouch::Cancelled);
}

void Button::onTouchCancelled(const Touch& touch) {
    passToScrollView(WidgetTouch::Cancelled, touch);
    cancelPress();
}

}  // namespace engine
