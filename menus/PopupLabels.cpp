// The popups' box labels.
#include "menus/PopupLabels.h"

#include "engine/Label.h"
#include "shell/ScreenHelpers.h"

// Both helpers hand their arguments to CreateLabel with fixed alignment and overflow, and the
// outlined one builds on the plain one.
engine::Label* addFittedLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                              engine::Vec2 at, engine::Size box, engine::Colour4B colour) {
    return CreateLabel(parent, text, font, size, at, box, colour, 0, -1, engine::TextHAlignment::Centre,
                       engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
}

engine::Label* addOutlinedFittedLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                                      engine::Vec2 at, engine::Size box, engine::Colour4B outline, int width) {
    engine::Label* label = addFittedLabel(parent, text, font, size, at, box, {255, 255, 255, 255});
    // The outline goes on after the text has been laid out for `box`, and its width is not taken
    // off the box passed in.
    label->enableOutline(outline, width);
    return label;
}
