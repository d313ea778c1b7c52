// The popup's set-up.
#include "menus/LevelCompletePopup.h"

LevelCompletePopup* LevelCompletePopup::create() { return engine::make<LevelCompletePopup>(); }

bool LevelCompletePopup::init() { return engine::Layer::init(); }

void LevelCompletePopup::setMoves(int, int) {}
