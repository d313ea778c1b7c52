// The diamond top panel of the shops and the reward popups: a strip across the top of the screen
// with the balance box, and the diamond flights that carry a credit (or a debit) into that box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class ImageNode;
class Label;
class ParticleSystem;
class TimedAction;
}  // namespace engine

/// The popup's `topPanelLayer`: the strip and the balance box, in which sit the plus sign, the
/// diamond icon and `diamondLabel`. The label reads "981" until its first refresh, then every 0.1 s
/// shows the stored diamond total less what is still in flight: a change the store has already
/// taken shows when its flight lands, so the player sees the old total until then.
class DiamondTopPanel : public engine::Layer {
public:
    /// Where the particle of a flight lands, in the popup's space: the balance box.
    static constexpr engine::Vec2 kFlightTarget{321.0f, 1086.0f};
    /// The flight's duration, in seconds.
    static constexpr float kFlightSeconds = 0.5f;

    /// A new panel whose diamond icon is the atlas frame `iconFrame` at `iconPosition` in the box;
    /// owned by the release pool. The caller adds it to its popup (at z 12).
    static DiamondTopPanel* create(const std::string& iconFrame, engine::Vec2 iconPosition);
    bool init(const std::string& iconFrame, engine::Vec2 iconPosition);

    engine::ImageNode* getBalanceBox() const { return balanceBox_; }
    engine::ImageNode* getPlusSign() const { return plusSign_; }
    engine::Label* getBalanceLabel() const { return diamondLabel_; }

    /// The total the label shows from now on: the stored total less what is in flight.
    int getShownTotal() const;
    /// `amount` (negative for a debit) is already in the store but still on its way: the label keeps
    /// showing the total without it until landed.
    void holdBack(int amount);
    /// `amount`, held back before, has arrived: the label shows it at once.
    void land(int amount);

    /// Flies the diamond particle from `from` (a point in `popup`'s space) to kFlightTarget in
    /// kFlightSeconds: it is added to `popup` at z 50, turned 20 degrees, and `amount`, already in
    /// the store, is held back until it lands. On landing the sound plays, the label shows the amount
    /// and the particle stops emitting; then it runs `after` (nothing: it stays where it landed).
    /// When the particle cannot be made, the amount lands at once, without sound. Returns the
    /// particle, or null.
    engine::ParticleSystem* flyIn(engine::Node* popup, engine::Vec2 from, int amount,
                                  std::vector<engine::TimedAction*> after = {});
    /// Flies `amount`, already in the store, in as addDiamondToPanel flies its ten diamonds, run by
    /// `popup` from `start` to `end` (points in the popup's space): it is held back, and each image
    /// lands its share as it appears, so the label counts up image by image. Removing the popup
    /// mid-flight loses nothing, since the store has it all.
    void flyDiamondsIn(engine::Node* popup, engine::Vec2 start, engine::Vec2 end, int amount);

private:
    void refresh();

    engine::ImageNode* balanceBox_ = nullptr;
    engine::ImageNode* plusSign_ = nullptr;
    engine::Label* diamondLabel_ = nullptr;
    // Credited to the store and not yet landed; wide, so that no number of flights overflows it.
    std::int64_t inFlight_ = 0;
};
