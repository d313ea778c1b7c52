// The GL view's design size, passed on to the engine's window.
#include "engine/GLView.h"

#include "engine/Engine.h"

namespace engine {

void GLView::setDesignSize(Size design) {
    Engine::get().setDesignSize(design);
    designSize_ = design;
}

}  // namespace engine
