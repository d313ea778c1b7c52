// The level-complete popup's set-up, its counts and its buttons.
#include "menus/LevelCompletePopup.h"

#include "engine/Actions.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "menus/LevelSelection.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GameGlobals.h"
#include "shell/ProgressStore.h"
#include "shell/ScreenHelpers.h"

namespace {

// Shows the result of a finished level and lets the player go on, repeat it or return to the
// chooser. init builds the nodes through LevelEndPopup's helpers, schedules the staggered pop-ins
// and attaches input last; setMoves then fills in the counts, stores a better result and may pop
// the badge. A touch reaches hitButtons through the base's onTouchesBegan, and the base's leave
// carries out the choice. LevelMode, GridWidth and CurrentLevel are shared globals that select the
// stored record, so setMoves must run while CurrentLevel still names the finished level.
constexpr const char* kCountFont = "AardvarkBold.ttf";

}  // namespace

LevelCompletePopup* LevelCompletePopup::create() { return engine::make<LevelCompletePopup>(); }

bool LevelCompletePopup::init() {
    if (!buildPanel(AnalyticsScreen::LevelCompletePopup, "Level Complete")) return false;
    addSlots();
    movesLabel_ = addCountBox(503, "Moves");
    bestLabel_ = addCountBox(413, "Best");
    addBadge();
    level_ = addButton("Level.png", 187, 237);
    restart_ = addButton("Restart.png", 312, 237);
    next_ = addButton("Next.png", 438, 237);

    runEntrance();
    popIn(level_, 1.0f);
    popIn(restart_, 1.1f);
    popIn(next_, 1.2f);
    pulseAfter(next_, 1.5f, [] { playSFX("kids cheer (level complete).mp3"); });
    // The size's last level has no next one, so Next is parked out of reach and Level pulses as
    // well. The callback queued on Next above still runs, so the cheer plays here too.
    if (CurrentLevel == LevelSelection::levelCount(GridWidth)) {
        next_->setPosition(kOffScreen, kOffScreen);
        pulseAfter(level_, 1.5f);
    }
    attachInput();
    return true;
}

void LevelCompletePopup::addSlots() {
    // Read once, here; setMoves does not refresh the slots, so the level's diamonds must be stored
    // before the popup is created. With 2 earned, slots 0 and 1 pop in at 1.2 s and 1.35 s while
    // slot 2 stays at scale 0.
    const int earned = getDiamondValue(LevelMode, GridWidth, CurrentLevel);
    for (int i = 0; i < 3; ++i) {
        const float delay = 1.2f + 0.15f * static_cast<float>(i);
        engine::ImageNode* slot =
            createFrameImage(engine::formatText("T%d_LevelCompleted_Diamond_%d.png", SelectedTheme, i + 1));
        diamondBack()->addChild(slot);
        slot->setScale(0.0f);
        const engine::Size size = slot->getContentSize();
        const engine::Vec2 centre{size.width / 2, size.height / 2};
        AddParticle(slot, "DiamondSparkle.plist", centre, false, false, 0);
        if (i < earned) PopupItemEffect(slot, 0.2f, delay, true);
        // The sound and the burst come whether or not the slot shows a diamond.
        slot->runAction(engine::Sequence::create(engine::Delay::create(delay), engine::Callback::create([slot, centre] {
                                                     playSFX("diamond (level complete).mp3");
                                                     AddParticle(slot, "DiamondParticle.plist", centre, false, true, 0);
                                                 })));
        slots_[static_cast<std::size_t>(i)] = slot;
    }
    slots_[0]->setPosition(58, 52);
    slots_[1]->setPosition(181, 61);
    slots_[2]->setPosition(305, 51);
}

void LevelCompletePopup::addBadge() {
    badge_ = addFrameImage(content(), "LevelCompleted_HighScore.png", 143, 347);
    // Scale 0 also hides the words added below, which are the badge's child, until setMoves pops
    // it.
    badge_->setScale(0.0f);
    const engine::Size box{badge_->getContentSize().width - 10, 80};
    engine::Label* words = engine::Label::withFont(MultiLanguage("New High Score"), kCountFont, 30, box,
                                                   engine::TextHAlignment::Centre, engine::TextVAlignment::Centre);
    words->setPosition(75, 54);
    words->setOverflow(engine::LabelOverflow::Shrink);
    words->setTextColour({119, 51, 45, 255});
    words->enableOutline({230, 195, 80, 255}, 4);
    words->setRotation(-30.0f);
    words->setLineHeight(50.0f);
    words->setScale(0.7f);
    badge_->addChild(words);
}

void LevelCompletePopup::setMoves(int moves, int best) {
    // A stored best of 0 counts as none: a finish with no move is replaced by the next one's count.
    if (best != 0 && moves < best) PopupItemEffect(badge_, 0.3f, 1.2f, true);
    // With a best of 15, 12 moves are stored and shown as the best, while 18 moves store nothing
    // and leave 15 showing; an equal count stores nothing either.
    int shown = best;
    if (best == 0 || moves < best) {
        setBestValue(LevelMode, GridWidth, CurrentLevel, moves);
        shown = moves;
    }
    bestLabel_->setString(countText("Best", shown));
    movesLabel_->setString(countText("Moves", moves));
}

bool LevelCompletePopup::hitButtons(engine::Vec2 world) {
    // Whichever button was hit, Next runs the way out: it is on screen or parked, never removed.
    if (isTapped(next_, world.x, world.y, false)) {
        // Raised before the way out is queued, so the new number is in place when the board is
        // built 0.3 s later. Parking Next on the last level keeps this from passing the level
        // count.
        ++CurrentLevel;
        leave(next_, next_, Leave::Board);
    } else if (isTapped(restart_, world.x, world.y, false)) {
        leave(restart_, next_, Leave::Board);
    } else if (isTapped(level_, world.x, world.y, false)) {
        leave(level_, next_, Leave::Chooser);
    } else {
        return false;
    }
    return true;
}
