// The colour layer.
#include "engine/ColourLayer.h"

namespace engine {

// Colour and alpha live in the node's own colour and opacity, so getColour4B reports their current
// values rather than those given at creation; the sized init sets the content size, then shares
// the plain one.
ColourLayer* ColourLayer::create(Colour4B colour) { return make<ColourLayer>(colour); }

ColourLayer* ColourLayer::create(Colour4B colour, float width, float height) {
    return make<ColourLayer>(colour, width, height);
}

bool ColourLayer::init(Colour4B colour) {
    setColour({colour.r, colour.g, colour.b});
    setOpacity(colour.a);
    return true;
}

bool ColourLayer::init(Colour4B colour, float width, float height) {
    setContentSize({width, height});
    return init(colour);
}

Colour4B ColourLayer::getColour4B() const {
    const Colour3B c = getColour();
    return {c.r, c.g, c.b, getOpacity()};
}

}  // namespace engine
