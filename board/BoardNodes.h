// What the swipe boards and the tap boards do alike with their nodes: the grid's pop-in, a node's
// centre, the block table read in row order and looked up by exact position, the blank's object
// picture, the cell label, the car's flame and its waiting pulse, the car's box for the pickups, a
// pickup's flight to the HUD, and the drive's last step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class ImageNode;
class Label;
class Node;
class TimedAction;
}  // namespace engine
class Block;
class GameSetting;

// Z-orders on the block layer, where the blocks stand at their cell + 1: the start sign over the car
// over every block, the finish sign among them.
inline constexpr int kStartSignZ = 101;
inline constexpr int kCarZ = 100;
inline constexpr int kFinishSignZ = 50;
/// The z of a collected pickup's flight, on the board over its block layer's own z.
inline constexpr int kPickupFlightZ = 15;
/// The flame's first picture and its z under the car.
inline constexpr const char* kCarFirePicture = "Fire_1.png";
inline constexpr int kCarFireZ = -1;

// The car's opacity carries the drive's state: full until the tap that starts the drive, then
// tapped, so that a second tap does nothing (the swipe boards mark the drive itself on top).
inline constexpr uint8_t kCarWaiting = 255;
inline constexpr uint8_t kCarTapped = 254;

/// Where a board takes its pictures from: the atlases' frames or image files.
enum class PictureSource { Frames, Files };

/// Without the tall screen a board squeezes itself sideways to 0.75; start-up marks every device tall.
void squeezeWhenNotTall(engine::Node* board);

/// The delay (s) of the pop-in of the `shown`-th visible block, counted from 0: the first after 1 s,
/// each next one 0.05 s later. Computed, not summed, so that the k-th pop-in lands on its frame exactly.
float popInDelay(int shown);

/// After `delay` (s), a bounce-eased growth to `scale` over 0.2 s; `onStart`, when given, runs as the
/// growth starts (a block's pop sound). Owned by the release pool.
engine::TimedAction* popIn(float delay, float scale, std::function<void()> onStart = {});

/// Adds `block` to `layer` at `at`, unseen (scale 0) until its pop-in after `delay` (s) grows it to
/// `scale`, `sound` playing as the growth starts.
void addPoppingBlock(engine::Node* layer, Block* block, engine::Vec2 at, float delay, float scale,
                     std::function<void()> sound);

/// The centre of the node's content box, in its own space.
engine::Vec2 contentCentreOf(const engine::Node* node);

/// The blocks of an n x n table (`side` clamped to the table), row by row, skipping empty slots.
template <std::size_t N>
std::vector<Block*> blocksInTableOrder(Block* const (&table)[N][N], int32_t side) {
    std::vector<Block*> all;
    const int32_t n = std::min(side, static_cast<int32_t>(N));
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j)
            if (table[i][j] != nullptr) all.push_back(table[i][j]);
    return all;
}

/// The first of `blocks` (a table read in row order) standing exactly at `point`; null when none does.
Block* blockAtPosition(const std::vector<Block*>& blocks, engine::Vec2 point);

/// One of the theme's four object pictures for a blank block, picked by the platform's random source.
std::string randomObjectPicture();

/// Adds to `block` the cell-number label every board keeps on its blocks (black, centred, tagged
/// TAG_LABEL_TAG), showing `text`. The block owns it.
engine::Label* addCellLabel(Block* block, const std::string& text);

/// Readies the car's flame, already the car's child: its foot at the car's middle 40 up, hidden until
/// the road is done, flickering through Fire_1 to Fire_5 at 0.1 s a picture taken from `source`;
/// without those pictures (a missing atlas) it stays still.
void readyCarFire(engine::ImageNode* fire, const engine::Node* car, PictureSource source);

/// The waiting car's endless pulse around `scale`, once the road is done.
engine::TimedAction* carPulse(float scale);

/// The car's box (in its parent's space) that the pickups are tested against: its bounding box, but
/// never larger than at `setUpScale`, so that the completion's turn and pulse, which enlarge the car
/// on screen, reach no pickup that the car at rest does not.
engine::Rect pickupReachBoxOf(const engine::Node& car, float setUpScale);

/// A collected pickup's flight: to `target` (in its parent's space) in 0.5 s, then the HUD counts it
/// and the flying picture removes itself. `hud` must outlive the flight.
engine::TimedAction* pickupFlight(engine::Vec2 target, GameSetting* hud);

/// The drive's last step: the board's `finish`, unless by then its HUD has begun to leave; the next
/// screen is built from the store as it stands, so a finish stored after that would show wrong
/// there. `hud` must outlive the drive.
engine::TimedAction* finishStep(const GameSetting* hud, std::function<void()> finish);
