// The shop's set-up.
#include "menus/BoosterPopup.h"

BoosterPopup* BoosterPopup::create() { return engine::make<BoosterPopup>(); }

bool BoosterPopup::init() { return engine::Layer::init(); }
