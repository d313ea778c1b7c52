// What the rows of the achievement and daily-challenge popups share: a progress bar that fills
// from its left edge, the percentage written on its round knob, centred labels that shrink to fit,
// and the claim label's place and look.
#pragma once

#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
}  // namespace engine

/// The tag of the claim label in its claim button.
inline constexpr int kClaimLabelTag = 555;
/// The claim label's text and outline colours (the outline 2 wide).
inline constexpr engine::Colour4B kClaimTextColour{91, 35, 26, 255};
inline constexpr engine::Colour4B kClaimOutlineColour{226, 170, 74, 255};
/// Where a claim button waits while its task is not done.
inline constexpr engine::Vec2 kClaimOffScreen{100000, 100000};

/// A bar of the atlas frame `frame` filling from its left edge (midpoint (0, 0.5), change rate
/// (1, 0)), at `position` in `parent`, showing `percentage` (kept within 0 to 100). Never null: a
/// missing frame gives a bar over an empty image, with one log line.
engine::ProgressBar* addLeftFillingBar(engine::Node* parent, const std::string& frame, engine::Vec2 position,
                                       float percentage);

/// "%.0f%%" of `percentage` at the centre of `knob`: "ARLRDBD.ttf" size 35 in a `box` it shrinks
/// to fit, white with a 1-wide orange outline.
engine::Label* addPercentLabel(engine::Node* knob, float percentage, engine::Size box);

/// A CreateLabel label centred both ways in `box` (which it shrinks to fit), z 0, with `tag`.
engine::Label* addShrunkLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                              engine::Vec2 position, engine::Size box, engine::Colour4B colour, int tag = -1);

/// The claim label of a claim button (its child tagged kClaimLabelTag); null when it has none.
engine::Label* claimLabelOf(const engine::Node* button);

/// The centre of the node's content, in its own space.
engine::Vec2 contentCentre(const engine::Node* node);
