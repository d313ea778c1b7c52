// The task rows' bars, percentages and labels.
#include "menus/TaskRows.h"

#include "engine/Format.h"
#include "engine/ImageNode.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "shell/ScreenHelpers.h"

engine::ProgressBar* addLeftFillingBar(engine::Node* parent, const std::string& frame, engine::Vec2 position,
                                       float percentage) {
    engine::ProgressBar* bar = engine::ProgressBar::create(createFrameImage(frame));
    bar->setType(engine::ProgressBar::Type::Bar);
    // With the midpoint's x at 0 the left edge stays put, and the zero y change rate below keeps
    // the full height, so the percentage alters the width alone.
    bar->setMidpoint({0.0f, 0.5f});
    bar->setBarChangeRate({1.0f, 0.0f});
    bar->setPercentage(percentage);
    bar->setPosition(position);
    parent->addChild(bar);
    return bar;
}

engine::Label* addPercentLabel(engine::Node* knob, float percentage, engine::Size box) {
    // The text is rounded to a whole number, so 66.6 reads "67%". The percentage is not clamped
    // here: 120 would read "120%" even though the bar stops at 100.
    engine::Label* label = addShrunkLabel(knob, engine::formatText("%.0f%%", static_cast<double>(percentage)),
                                          "ARLRDBD.ttf", 35, contentCentre(knob), box, {255, 255, 255, 255});
    label->enableOutline({230, 154, 74, 255}, 1);
    return label;
}

engine::Label* addShrunkLabel(engine::Node* parent, const std::string& text, const char* font, float size,
                              engine::Vec2 position, engine::Size box, engine::Colour4B colour, int tag) {
    return CreateLabel(parent, text, font, size, position, box, colour, 0, tag, engine::TextHAlignment::Centre,
                       engine::TextVAlignment::Centre, engine::LabelOverflow::Shrink);
}

engine::Label* claimLabelOf(const engine::Node* button) {
    // The cast gives null both when no child has the tag and when the tagged child is not a Label,
    // so callers must check; button itself must not be null.
    return dynamic_cast<engine::Label*>(button->getChildByTag(kClaimLabelTag));
}

engine::Vec2 contentCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}
