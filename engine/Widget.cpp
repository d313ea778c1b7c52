// The widget's listener, hit test and callback.
#include "engine/Widget.h"

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/ScrollView.h"
#include "engine/TouchListener.h"

namespace engine {

Widget::Widget() : listener_(TouchListener::create()) {
    listener_->retain();
    listener_->setSwallowTouches(true);
    // The handlers keep the widget alive while they run: a callback may remove it or end its scene.
    listener_->onTouchBegan = [this](const Touch& touch) {
        RetainScope<Widget> keep(this);
        return enabled_ && hitTest(touch.getLocation()) && onTouchBegan(touch);
    };
    listener_->onTouchMoved = [this](const Touch& touch) {
        RetainScope<Widget> keep(this);
        onTouchMoved(touch);
    };
    listener_->onTouchEnded = [this](const Touch& touch) {
        RetainScope<Widget> keep(this);
        onTouchEnded(touch);
    };
    listener_->onTouchCancelled = [this](const Touch& touch) {
        RetainScope<Widget> keep(this);
        onTouchCancelled(touch);
    };
}

Widget::~Widget() {
    // The node's destructor would unregister the listener too, but the handlers point at this
    // widget and must go first.
    if (listener_->isRegistered()) Engine::get().eventDispatcher().removeListener(listener_);
    listener_->release();
}

void Widget::onEnter() {
    Node::onEnter();
    // Clean-up unregisters a node's listeners; a widget added again after one must still hear.
    if (!listener_->isRegistered()) Engine::get().eventDispatcher().addListenerWithSceneGraphPriority(listener_, this);
}

void Widget::setEnabled(bool enabled) { enabled_ = enabled; }

void Widget::report(WidgetTouch event) {
    if (callback_) {
        // A copy: the callback may replace itself.
        TouchCallback callback = callback_;
        callback(this, event);
    }
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size size = getContentSize();
    const Vec2 local = convertToNodeSpace(worldPoint);
    if (!Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == this) continue;
        const auto* clipper = dynamic_cast<const Widget*>(node);
        if (clipper != nullptr && clipper->clipsDescendants()) {
            const Size clip = clipper->getContentSize();
            if (!Rect(0, 0, clip.width, clip.height).containsPoint(clipper->convertToNodeSpace(worldPoint)))
                return false;
        }
    }
    return true;
}

ScrollView* Widget::findScrollingAncestor() const {
    for (Node* node = getParent(); node != nullptr; node = node->getParent())
        if (auto* scroll = dynamic_cast<ScrollView*>(node)) return scroll;
    return nullptr;
}

}  // namespace engine
