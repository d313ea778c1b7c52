// The labels the popups letter their boxes with: centred in a box and shrunk to fit it.
#pragma once

#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// A label of CreateLabel (the font file in language 0, else the system font) centred both ways in
/// `box` and shrunk to fit it, added to `parent` at `at`, z 0, without a tag.
engine::Label* addFittedLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                              engine::Vec2 at, engine::Size box, engine::Colour4B colour);
/// addFittedLabel in white, outlined in `outline` `width` wide.
engine::Label* addOutlinedFittedLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                                      engine::Vec2 at, engine::Size box, engine::Colour4B outline, int width);
