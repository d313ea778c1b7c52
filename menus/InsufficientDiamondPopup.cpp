// The popup's set-up.
#include "menus/InsufficientDiamondPopup.h"

InsufficientDiamondPopup* InsufficientDiamondPopup::create() { return engine::make<InsufficientDiamondPopup>(); }

bool InsufficientDiamondPopup::init() { return engine::Layer::init(); }
