// Whether something played starts again when it reaches its end.
#pragma once

namespace engine {

/// Whether a sound or an animation starts again when it reaches its end.
enum class Loop { No, Yes };

}  // namespace engine
