// Finding nodes in a scene tree by class and tag, for tests.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/SceneTransition.h"

namespace mqtest {

/// Matches every tag.
inline constexpr int kAnyTag = -0x7FFFFFFF - 1;

namespace detail {

// Depth first, each node before its children, children in child order; a transition's incoming
// scene, then its outgoing one, after its own children.
template <class T, class Visit>
bool visitTree(const engine::Node* node, int tag, const Visit& visit) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child); match != nullptr && (tag == kAnyTag || child->getTag() == tag))
            if (!visit(match)) return false;
        if (!visitTree<T>(child, tag, visit)) return false;
    }
    if (const auto* transition = dynamic_cast<const engine::SceneTransition*>(node)) {
        for (engine::Scene* scene : {transition->getIncomingScene(), transition->getOutgoingScene()}) {
            if (auto* match = dynamic_cast<T*>(scene); match != nullptr && (tag == kAnyTag || scene->getTag() == tag))
                if (!visit(match)) return false;
            if (!visitTree<T>(scene, tag, visit)) return false;
        }
    }
    return true;
}

}  // namespace detail

/// The first node below `root` (not `root` itself) of class T with the tag (any tag by default),
/// searching depth first in child order; null when there is none.
template <class T = engine::Node>
T* findNode(const engine::Node* root, int tag = kAnyTag) {
    T* found = nullptr;
    if (root != nullptr)
        detail::visitTree<T>(root, tag, [&](T* node) {
            found = node;
            return false;
        });
    return found;
}

/// Every node below `root` of class T with the tag (any tag by default), in search order.
template <class T = engine::Node>
std::vector<T*> findNodes(const engine::Node* root, int tag = kAnyTag) {
    std::vector<T*> found;
    if (root != nullptr)
        detail::visitTree<T>(root, tag, [&](T* node) {
            found.push_back(node);
            return true;
        });
    return found;
}

}  // namespace mqtest
