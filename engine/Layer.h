// The layer: the window-sized node that screens, boards and popups derive from.
#pragma once

#include "engine/Node.h"

namespace engine {

/// A node the size of the window. Its anchor is only the pivot of scale and rotation.
class Layer : public Node {
public:
    /// A new empty layer, owned by the release pool.
    static Layer* create();
    Layer();
};

}  // namespace engine
