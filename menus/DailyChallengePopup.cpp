// The popup's set-up.
#include "menus/DailyChallengePopup.h"

DailyChallengePopup* DailyChallengePopup::create() { return engine::make<DailyChallengePopup>(); }

bool DailyChallengePopup::init() { return engine::Layer::init(); }
