// The scroll view's limits, drags and timed scrolls.
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/PropertyActions.h"

namespace engine {
namespace {
// The tag of the inner container's timed scroll.
constexpr int kAutoScrollTag = 0x5C011;
// The rate of the easing-out glide.
constexpr float kEaseOutRate = 2.0f;
}  // namespace

ScrollView* ScrollView::create() { return make<ScrollView>(); }

// This reference keeps inner_ valid from before init() adds it as a child until the destructor
// releases it.
ScrollView::ScrollView() : inner_(Node::create()) { inner_->retain(); }

ScrollView::~ScrollView() {
    setPressedWidget(nullptr);
    inner_->release();
}

bool ScrollView::init() {
    addChild(inner_);
    return true;
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    // Passing the current size back in lets the container grow to a larger view. It never shrinks
    // here: a view going from 100 to 300 and back to 100 leaves it 300 tall.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // Comes after the resize because topY() is computed from the new height.
    jumpToTop();
}

// std::clamp needs topY() <= 0, which holds while the container is at least as tall as the view.
// With a view of 200 and a container of 500, topY() is -300, so -350 becomes -300 and 20 becomes
// 0.
void ScrollView::setInnerY(float y) { inner_->setPosition(0, std::clamp(y, topY(), 0.0f)); }

void ScrollView::jumpToTop() {
    stopAutoScroll();
    setInnerY(topY());
}

void ScrollView::jumpToBottom() {
    stopAutoScroll();
    setInnerY(0);
}

void ScrollView::scrollToTop(float seconds, ScrollEasing easing) { scrollTo(topY(), seconds, easing); }

void ScrollView::scrollToBottom(float seconds, ScrollEasing easing) { scrollTo(0, seconds, easing); }

void ScrollView::scrollTo(float y, float seconds, ScrollEasing easing) {
    stopAutoScroll();
    TimedAction* move = MoveTo::create(seconds, Vec2(0, y));
    TimedAction* action = easing == ScrollEasing::Out ? Eased::createOut(kEaseOutRate, move) : move;
    // The tag goes on the outermost action, the one inner_ runs, so that stopAutoScroll() and
    // isAutoScrolling() find it.
    action->setTag(kAutoScrollTag);
    inner_->runAction(action);
}

void ScrollView::stopAutoScroll() { inner_->stopActionByTag(kAutoScrollTag); }

bool ScrollView::isAutoScrolling() const { return inner_->getActionByTag(kAutoScrollTag) != nullptr; }

void ScrollView::setPressedWidget(Widget* widget) {
    // Retaining before releasing keeps the widget alive when it is already the pressed one.
    if (widget != nullptr) widget->retain();
    if (pressed_ != nullptr) pressed_->release();
    pressed_ = widget;
}

void ScrollView::interceptTouch(WidgetTouch event, const Touch& touch, Widget* sender) {
    switch (event) {
        case WidgetTouch::Began:
            touchStart_ = touch.getLocation();
            dragging_ = false;
            setPressedWidget(sender);
            break;
        case WidgetTouch::Moved:
            // Measured from the start of the touch: from y 100, 110 is not yet a drag but 111 is.
            // Until then a running glide goes on.
            if (!dragging_ && std::abs(touch.getLocation().y - touchStart_.y) > kDragThreshold) {
                dragging_ = true;
                stopAutoScroll();
                if (pressed_ != nullptr) {
                    // Clearing pressed_ drops its reference, so this one holds the widget until
                    // cancelPress() returns.
                    RetainScope<Widget> keep(pressed_);
                    Widget* widget = pressed_;
                    setPressedWidget(nullptr);
                    widget->cancelPress();
                }
            }
            if (dragging_) setInnerY(inner_->getPositionY() + touch.getDelta().y);
            break;
        case WidgetTouch::Ended:
        case WidgetTouch::Cancelled:
            dragging_ = false;
            setPressedWidget(nullptr);
            break;
    }
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    // A touch on the view itself has no sender, so a drag then has no press to cancel.
    interceptTouch(WidgetTouch::Began, touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) { interceptTouch(WidgetTouch::Moved, touch, nullptr); }

void ScrollView::onTouchEnded(const Touch& touch) { interceptTouch(WidgetTouch::Ended, touch, nullptr); }

void ScrollView::onTouchCancelled(const Touch& touch) { interceptTouch(WidgetTouch::Cancelled, touch, nullptr); }

}  // namespace engine
