// The tap boards' shared body.
#include "tapboards/TapBoard.h"

bool TapBoard::init() { return engine::Layer::init(); }

void TapBoard::UndoCall() {}
