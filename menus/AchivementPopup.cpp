// The popup's set-up.
#include "menus/AchivementPopup.h"

AchivementPopup* AchivementPopup::create() { return engine::make<AchivementPopup>(); }

bool AchivementPopup::init() { return engine::Layer::init(); }
