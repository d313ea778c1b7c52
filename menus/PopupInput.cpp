// The timed hold of a swallowing popup's touches.
#include "menus/PopupInput.h"

#include "engine/Node.h"

void PopupInput::holdTouchesFor(float seconds) {
    holdTouches();
    popup_->unschedule(kEnableTouchKey);
    popup_->scheduleOnce([this](float) { releaseTouches(); }, seconds, kEnableTouchKey);
}
