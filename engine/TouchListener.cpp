// The one-by-one touch listener.
#include "engine/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create() { return make<TouchListener>(); }

}  // namespace engine
