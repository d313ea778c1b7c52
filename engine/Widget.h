// The widget: the base of the button and the scroll view, nodes that take touches themselves.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class ScrollView;
class TouchListener;

/// The touch events a widget reports to its callback.
enum class WidgetTouch { Began, Moved, Ended, Cancelled };

/// A node with its own swallowing touch listener, registered while it runs. A touch hits it when
/// the widget and every ancestor are visible, the point lies in its content rectangle, and it lies
/// inside every ancestor that clips (a scroll view with clipping on).
class Widget : public Node {
public:
    /// Told of every touch event the widget reports; `sender` is the widget.
    using TouchCallback = std::function<void(Widget* sender, WidgetTouch event)>;

    Widget();
    ~Widget() override;

    /// A disabled widget takes no touch and reports nothing.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Replaces the callback; an empty function removes it.
    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    /// Whether a touch at `worldPoint` (design space) hits the widget.
    bool hitTest(Vec2 worldPoint) const;
    /// Whether the widget keeps its descendants' touches inside its own rectangle.
    virtual bool clipsDescendants() const { return false; }
    /// Drops a press in progress, reporting it cancelled (a scroll view does this when a drag
    /// starts on the widget); nothing when none.
    virtual void cancelPress() {}

    void onEnter() override;

protected:
    /// The touch handlers; began answers whether the widget claims the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled(const Touch& touch) = 0;
    /// Reports an event to the callback.
    void report(WidgetTouch event);
    /// The nearest scroll view among the ancestors; null when none.
    ScrollView* findScrollingAncestor() const;

private:
    TouchListener* listener_;  // retained
    TouchCallback callback_;
    bool enabled_ = true;
};

}  // namespace engine
