// The popup's set-up.
#include "menus/LevelFailedPopup.h"

LevelFailedPopup* LevelFailedPopup::create() { return engine::make<LevelFailedPopup>(); }

bool LevelFailedPopup::init() { return engine::Layer::init(); }

void LevelFailedPopup::setMoves(int, int) {}
