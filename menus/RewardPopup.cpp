// The popup's set-up.
#include "menus/RewardPopup.h"

RewardPopup* RewardPopup::create() { return engine::make<RewardPopup>(); }

bool RewardPopup::init() { return engine::Layer::init(); }
