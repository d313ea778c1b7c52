// New scenes of the seven boards, by board class or by the mode code that names one.
#pragma once

#include <cstdint>

#include "board/BoardKind.h"

namespace engine {
class Scene;
}  // namespace engine

/// The board class that the mode code (5550 to 5556) names; None for any other code.
BoardKind boardKindOfMode(int32_t mode);
/// A new scene of the board class, which loads the level CurrentLevel; owned by the release pool and
/// not running. Null for None.
engine::Scene* createBoardScene(BoardKind kind);
