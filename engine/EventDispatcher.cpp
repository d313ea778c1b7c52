// The event dispatcher. Every delivery loop runs over a retained copy of the listeners, so handlers
// may add, remove and destroy freely; a removed listener is recognised by having no node any more.
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/Assert.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneTransition.h"
#include "engine/TouchListener.h"

namespace engine {
namespace {

bool hears(const EventListener* listener) {
    const Node* node = listener->getNode();
    return node != nullptr && listener->isEnabled() && node->isRunning() && !node->isPaused();
}

// The tree in draw order before the global-z grouping, hidden nodes included: a hidden node's
// listener still hears.
void visitInDrawOrder(const Node* node, std::vector<const Node*>& out) {
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) visitInDrawOrder(*child, out);
    out.push_back(node);
    if (const auto* transition = dynamic_cast<const SceneTransition*>(node)) {
        const bool incomingOnTop = transition->isIncomingOnTop();
        visitInDrawOrder(incomingOnTop ? transition->getOutgoingScene() : transition->getIncomingScene(), out);
        visitInDrawOrder(incomingOnTop ? transition->getIncomingScene() : transition->getOutgoingScene(), out);
    }
    for (; child != children.end(); ++child) visitInDrawOrder(*child, out);
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllListeners(); }

void EventDispatcher::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) return;
    ++switchOffs_;
    forgetTouch();
}

void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    MQ_ASSERT(listener != nullptr && node != nullptr, "listener registered without a listener or a node");
    MQ_ASSERT(!listener->isRegistered(), "a listener registered twice");
    listener->retain();
    listener->node_ = node;
    listeners_.push_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    listener->node_ = nullptr;
    listener->release();
}

void EventDispatcher::removeListenersForTarget(const Node* node) {
    std::vector<EventListener*> removed;
    std::erase_if(listeners_, [&](EventListener* listener) {
        if (listener->node_ != node) return false;
        removed.push_back(listener);
        return true;
    });
    // Released only once the list is consistent: a release may destroy what re-enters here.
    for (EventListener* listener : removed) {
        listener->node_ = nullptr;
        listener->release();
    }
}

void EventDispatcher::removeAllListeners() {
    forgetTouch();
    std::vector<EventListener*> removed = std::exchange(listeners_, {});
    for (EventListener* listener : removed) {
        listener->node_ = nullptr;
        listener->release();
    }
}

std::vector<EventListener*> EventDispatcher::getListenersForTarget(const Node* node) const {
    std::vector<EventListener*> found;
    for (EventListener* listener : listeners_)
        if (listener->node_ == node) found.push_back(listener);
    return found;
}

std::vector<EventListener*> EventDispatcher::inPriorityOrder() const {
    std::vector<const Node*> drawOrder;
    if (const Scene* scene = Engine::get().getRunningScene()) visitInDrawOrder(scene, drawOrder);
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
    std::unordered_map<const Node*, long long> rank;
    for (std::size_t i = 0; i < drawOrder.size(); ++i) rank.emplace(drawOrder[i], static_cast<long long>(i));

    // A running node outside the running scene's tree has no place in the picture; it comes last.
    std::vector<std::pair<long long, EventListener*>> ranked;
    ranked.reserve(listeners_.size());
    for (EventListener* listener : listeners_) {
        const auto it = rank.find(listener->node_);
        ranked.emplace_back(it == rank.end() ? -1 : it->second, listener);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<EventListener*> order;
    order.reserve(ranked.size());
    for (const auto& [position, listener] : ranked) order.push_back(listener);
    return order;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location, int id) {
    if (!enabled_) return;
    if (phase == TouchPhase::Began) {
        touchBegan(location, id);
        return;
    }
    if (!down_ || down_->touch.getId() != id) return;
    down_->touch.moveTo(location);
    deliverToClaimers(phase);
}

void EventDispatcher::cancelTouch() {
    if (enabled_ && down_) deliverToClaimers(TouchPhase::Cancelled);
}

void EventDispatcher::deliverToClaimers(TouchPhase phase) {
    // Handlers get a copy: the touch may be forgotten or replaced while they run.
    const Touch touch = down_->touch;
    const RetainedList<TouchListener> claimers(down_->claimers);
    // An ended touch is over before its handlers run, so that they may take the next one.
    if (phase != TouchPhase::Moved) forgetTouch();
    const std::uint64_t switchOffs = switchOffs_;
    for (TouchListener* listener : claimers) {
        if (switchOffs_ != switchOffs) break;
        if (!hears(listener)) continue;
        const RetainScope<Node> keep(listener->getNode());
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) handler(touch);
    }
}

void EventDispatcher::touchBegan(Vec2 location, int id) {
    // Multi-touch is off: a second finger goes unheard until the first is lifted.
    if (down_) return;
    const std::uint64_t serial = nextSerial_++;
    down_ = DownTouch{Touch(id, location), serial, {}};
    const Touch touch = down_->touch;
    const std::uint64_t switchOffs = switchOffs_;
    const RetainedList<EventListener> order(inPriorityOrder());
    for (EventListener* candidate : order) {
        auto* listener = dynamic_cast<TouchListener*>(candidate);
        if (listener == nullptr || !hears(listener) || !listener->onTouchBegan) continue;
        bool claimed = false;
        {
            const RetainScope<Node> keep(listener->getNode());
            claimed = listener->onTouchBegan(touch);
        }
        // Switched off, or the touch ended from inside the handler: nobody else hears this began.
        if (switchOffs_ != switchOffs || !down_ || down_->serial != serial) return;
        if (!claimed) continue;
        listener->retain();
        down_->claimers.push_back(listener);
        if (listener->isSwallowTouches()) return;
    }
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    if (!enabled_) return;
    const std::uint64_t switchOffs = switchOffs_;
    const RetainedList<EventListener> order(inPriorityOrder());
    for (EventListener* candidate : order) {
        if (switchOffs_ != switchOffs) return;
        auto* listener = dynamic_cast<KeyListener*>(candidate);
        if (listener == nullptr || !hears(listener) || !listener->onKeyReleased) continue;
        const RetainScope<Node> keep(listener->getNode());
        listener->onKeyReleased(key);
    }
}

void EventDispatcher::forgetTouch() {
    if (!down_) return;
    std::vector<TouchListener*> claimers = std::move(down_->claimers);
    down_.reset();
    for (TouchListener* listener : claimers) listener->release();
}

}  // namespace engine
