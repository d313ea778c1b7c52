// The layer.
#include "engine/Layer.h"

#include "engine/Engine.h"

namespace engine {

Layer* Layer::create() { return make<Layer>(); }

Layer::Layer() {
    setAnchorIsPivotOnly(true);
    // Inside the constructor this virtual call runs Node's version, even for derived classes.
    setContentSize(Engine::get().getWindowSize());
}

}  // namespace engine
