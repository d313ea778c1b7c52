// The colour layer: a layer filled with one colour.
#pragma once

#include "engine/Layer.h"

namespace engine {

/// A layer filled with one colour; the alpha is the node's opacity. Window-sized unless given a size.
class ColourLayer : public Layer {
public:
    /// A window-sized layer of `colour`, owned by the release pool.
    static ColourLayer* create(Colour4B colour);
    /// A layer of `colour` and `width` x `height`, owned by the release pool.
    static ColourLayer* create(Colour4B colour, float width, float height);

    /// The set-up: the colour, its alpha as the opacity; always succeeds.
    bool init(Colour4B colour);
    /// The same with a size in design units.
    bool init(Colour4B colour, float width, float height);
    /// The colour with the current opacity as alpha.
    Colour4B getColour4B() const;
};

}  // namespace engine
