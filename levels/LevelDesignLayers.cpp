// The family layers.
#include "levels/LevelDesignLayers.h"

DesignLevelThreeByThree::~DesignLevelThreeByThree() = default;
// The engine layer's result is passed on unchanged, so it alone decides whether create() returns a
// layer or null. The four families below work the same way.
bool DesignLevelThreeByThree::init() { return engine::Layer::init(); }

DesignLevelFourByFour::~DesignLevelFourByFour() = default;
bool DesignLevelFourByFour::init() { return engine::Layer::init(); }

DesignLevelFiveByFive::~DesignLevelFiveByFive() = default;
bool DesignLevelFiveByFive::init() { return engine::Layer::init(); }

DesignLevelSixBySix::~DesignLevelSixBySix() = default;
bool DesignLevelSixBySix::init() { return engine::Layer::init(); }

DesignSevenBySeven::~DesignSevenBySeven() = default;
bool DesignSevenBySeven::init() { return engine::Layer::init(); }
