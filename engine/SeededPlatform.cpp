// The repeatable platform's clock.
#include "engine/SeededPlatform.h"

#include <cmath>

namespace engine {

LocalTime SeededPlatform::getLocalTime() {
    return addSeconds(start_, static_cast<long long>(std::floor(elapsed_())));
}

}  // namespace engine
