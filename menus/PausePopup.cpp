// The popup's set-up.
#include "menus/PausePopup.h"

PausePopup* PausePopup::create() { return engine::make<PausePopup>(); }

bool PausePopup::init() { return engine::Layer::init(); }
