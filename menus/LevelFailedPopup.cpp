// The level-failed popup's set-up, its counts and its buttons.
#include "menus/LevelFailedPopup.h"

#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/ScreenHelpers.h"

// Builds the failed-level popup from LevelEndPopup's helpers and turns a tap into a way out. init
// lays out the nodes and attaches input last, setMoves replaces the counts' first text, and
// hitButtons, reached through the base's touch handler, hands the tapped button to leave.
LevelFailedPopup* LevelFailedPopup::create() { return engine::make<LevelFailedPopup>(); }

bool LevelFailedPopup::init() {
    if (!buildPanel(AnalyticsScreen::LevelFailedPopup, "Level Failed!")) return false;
    movesLabel_ = addCountBox(503, "Moves");
    targetLabel_ = addCountBox(433, "Target");
    addCountStyleLabel(content(), MultiLanguage("Try Again!"), 50, {400, 100}, {315, 343});
    level_ = addButton("Level.png", 220, 237);
    restart_ = addButton("Restart.png", 420, 237);

    runEntrance([] { playSFX("level fail.mp3"); });
    popIn(level_, 1.0f);
    popIn(restart_, 1.1f);
    pulseAfter(restart_, 1.5f);
    attachInput();
    return true;
}

// Needs a successful init first, since both labels are null until then.
void LevelFailedPopup::setMoves(int moves, int target) {
    targetLabel_->setString(countText("Target", target));
    movesLabel_->setString(countText("Moves", moves));
}

// Either button can run its own way out, as both stay on screen. CurrentLevel is left alone, so
// Restart keeps the same level number.
bool LevelFailedPopup::hitButtons(engine::Vec2 world) {
    if (isTapped(restart_, world.x, world.y, false)) {
        leave(restart_, restart_, Leave::Board);
    } else if (isTapped(level_, world.x, world.y, false)) {
        leave(level_, level_, Leave::Chooser);
    } else {
        return false;
    }
    return true;
}
