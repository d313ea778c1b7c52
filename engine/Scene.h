// The scene: the root of a tree that the engine runs.
#pragma once

#include "engine/Node.h"

namespace engine {

/// A tree root the size of the window. Its anchor is only the pivot of scale and rotation.
class Scene : public Node {
public:
    /// A new empty scene, owned by the release pool.
    static Scene* create();
    Scene();
};

}  // namespace engine
