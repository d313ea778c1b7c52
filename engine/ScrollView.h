// The vertical scroll view: a window onto a taller inner container that a drag moves up and down.
#pragma once

#include "engine/Widget.h"

namespace engine {

/// How a timed scroll moves.
enum class ScrollEasing { None, Out };

/// A widget of the view size (its content size) showing part of its inner container, a child
/// anchored at its bottom-left. The container is at least as tall as the view; its y runs from
/// view height - container height (the top shown) to 0 (the bottom shown). A touch that moves more
/// than kDragThreshold from where it began drags the container, within those limits, and cancels
/// the press of the widget inside that the touch began on. Scrolled content goes into the inner
/// container.
class ScrollView : public Widget {
public:
    /// How far (design units, vertically) a touch moves before it counts as a drag.
    static constexpr float kDragThreshold = 10.0f;

    /// An empty scroll view of size 0 x 0, owned by the release pool.
    static ScrollView* create();

    ScrollView();
    ~ScrollView() override;
    bool init() override;

    /// The size of the window; the inner container grows to at least this, and the top is shown.
    void setViewSize(Size size);
    Size getViewSize() const { return getContentSize(); }
    /// The node that scrolls: add the scrolled content to it.
    Node* getInnerContainer() const { return inner_; }
    /// At least the view size; the top is shown afterwards.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }

    /// Shows the top or the bottom of the container at once, stopping a timed scroll.
    void jumpToTop();
    void jumpToBottom();
    /// Glides to the top or bottom over `seconds`; a drag stops it.
    void scrollToTop(float seconds, ScrollEasing easing);
    void scrollToBottom(float seconds, ScrollEasing easing);
    /// Whether a timed scroll is under way.
    bool isAutoScrolling() const;
    /// Whether a touch is dragging the container.
    bool isDragging() const { return dragging_; }

    /// Whether a drag past an end would spring back; kept, the drag stops at the ends either way.
    void setBounceEnabled(bool bounce) { bounce_ = bounce; }
    bool isBounceEnabled() const { return bounce_; }
    /// Whether touches outside the view miss the content (nothing is drawn either way).
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsDescendants() const override { return clipping_; }
    /// Seconds after a scroll that the scroll bar hides itself; kept, nothing is drawn.
    void setScrollBarAutoHideTime(float seconds) { scrollBarHideTime_ = seconds; }
    float getScrollBarAutoHideTime() const { return scrollBarHideTime_; }

    /// A widget inside passes on the events of the touch it claimed, so that a drag may take it
    /// over. Called before the widget acts on the event.
    void interceptTouch(WidgetTouch event, const Touch& touch, Widget* sender);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    float topY() const { return getContentSize().height - inner_->getContentSize().height; }
    void setInnerY(float y);
    void scrollTo(float y, float seconds, ScrollEasing easing);
    void stopAutoScroll();
    void setPressedWidget(Widget* widget);

    Node* inner_;           // a child, also retained here
    Widget* pressed_ = nullptr;  // retained while its touch lasts
    Vec2 touchStart_;
    bool dragging_ = false;
    bool bounce_ = false;
    bool clipping_ = false;
    float scrollBarHideTime_ = 0.0f;
};

}  // namespace engine
