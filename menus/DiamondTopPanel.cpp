// The diamond top panel: its nodes, the balance refresh and the flight into the balance box.
#include "menus/DiamondTopPanel.h"

#include <cstdint>
#include <utility>

#include "engine/Actions.h"
#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "shell/ProgressStore.h"
#include "shell/Saturate.h"
#include "shell/ScreenHelpers.h"

namespace {

// Keeps a label equal to the stored diamond total less the amounts whose flights have not landed.
// The label polls the store through its own repeating action, so a change made elsewhere shows up
// without a call to the panel. Both kinds of flight first hold the amount back, then land it:
// whole for the particle, share by share for the images. The caller changes the store before
// starting a flight, since nothing here writes to it.
constexpr float kRefreshSeconds = 0.1f;
constexpr const char* kPlaceholderBalance = "981";
constexpr const char* kFlightParticle = "DiamondMoveParticle.plist";
constexpr const char* kLandingSound = "diamond add in uper side.mp3";
constexpr int kFlightZ = 50;
constexpr float kFlightTurn = 20.0f;

}  // namespace

DiamondTopPanel* DiamondTopPanel::create(const std::string& iconFrame, engine::Vec2 iconPosition) {
    return engine::make<DiamondTopPanel>(iconFrame, iconPosition);
}

bool DiamondTopPanel::init(const std::string& iconFrame, engine::Vec2 iconPosition) {
    if (!engine::Layer::init()) return false;
    addFrameImage(this, "DiamondTopPanel.png", 320, 1096);
    balanceBox_ = addFrameImage(this, "DiamondTopPanelBox.png", 320, 1096);
    plusSign_ = addFrameImage(balanceBox_, "DiamondTopPanelPlus.png", 146, 25);
    addFrameImage(balanceBox_, iconFrame, iconPosition.x, iconPosition.y);
    const engine::Size box = balanceBox_->getContentSize();
    diamondLabel_ = CreateLabel(balanceBox_, kPlaceholderBalance, "ARLRDBD.ttf", 30, {box.width / 2, box.height / 2},
                                {100, 50}, {255, 255, 255, 255}, 0, -1, engine::TextHAlignment::Centre,
                                engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
    // The delay comes first in the sequence, so the placeholder stays up for the first 0.1 s.
    diamondLabel_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Delay::create(kRefreshSeconds), engine::Callback::create([this] { refresh(); }))));
    return true;
}

int DiamondTopPanel::getShownTotal() const {
    // Widened before the subtraction, then clamped to int. With 540 stored and a credit of 40 in
    // flight it shows 500; with 470 stored and a debit of -30 in flight it also shows 500.
    return saturateToInt32(std::int64_t{getTotalDiamond()} - inFlight_);
}

void DiamondTopPanel::holdBack(int amount) { inFlight_ += amount; }

void DiamondTopPanel::land(int amount) {
    inFlight_ -= amount;
    refresh();
}

void DiamondTopPanel::refresh() { diamondLabel_->setString(engine::formatText("%d", getShownTotal())); }

engine::ParticleSystem* DiamondTopPanel::flyIn(engine::Node* popup, engine::Vec2 from, int amount,
                                               std::vector<engine::TimedAction*> after) {
    holdBack(amount);
    engine::ParticleSystem* particle = AddParticle(popup, kFlightParticle, from, false, false, kFlightZ);
    if (particle == nullptr) {
        // Undoes the hold just made; otherwise the label would stay wrong by this amount for as
        // long as the panel exists.
        land(amount);
        return nullptr;
    }
    particle->setRotation(kFlightTurn);
    std::vector<engine::TimedAction*> steps{engine::MoveTo::create(kFlightSeconds, kFlightTarget),
                                            engine::Callback::create([this, particle, amount] {
                                                playSFX(kLandingSound);
                                                land(amount);
                                                particle->stopSystem();
                                            })};
    // Added behind the landing callback in one sequence, so these steps start only after the
    // amount has landed.
    steps.insert(steps.end(), after.begin(), after.end());
    particle->runAction(engine::Sequence::create(std::move(steps)));
    return particle;
}

void DiamondTopPanel::flyDiamondsIn(engine::Node* popup, engine::Vec2 start, engine::Vec2 end, int amount) {
    // The whole amount is held at once, so the shares landed later must add up to it for the hold
    // to return to zero.
    holdBack(amount);
    // The popup's actions run the flight and stop with it; the panel, its child, lives as long.
    flyPanelDiamonds(popup, start, end, amount, [this](int share) { land(share); });
}
