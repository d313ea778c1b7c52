// The shop's set-up.
#include "menus/MainShop.h"

MainShop* MainShop::create() { return engine::make<MainShop>(); }

bool MainShop::init() { return engine::Layer::init(); }
