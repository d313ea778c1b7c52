// The base of the input listeners.
#include "engine/EventListener.h"

namespace engine {

EventListener::~EventListener() = default;

}  // namespace engine
