// The key listener.
#include "engine/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create() { return make<KeyListener>(); }

}  // namespace engine
