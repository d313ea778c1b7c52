// The GL view: the engine's window onto the host's drawing surface. Headless, it keeps a name and
// the design size that the surface is mapped to.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {

/// The view the engine draws through. Owned by the engine once given to it.
class GLView {
public:
    /// A view with a label for the host; the name has no other use.
    explicit GLView(std::string name) : name_(std::move(name)) {}

    /// The label given at construction.
    const std::string& getName() const { return name_; }

    /// Maps the design space onto the surface with exact fit, each axis stretched on its own; from
    /// now on the engine reports the design size as its window size.
    void setDesignSize(Size design);
    /// The design size; zero until set.
    Size getDesignSize() const { return designSize_; }

private:
    std::string name_;
    Size designSize_;
};

}  // namespace engine
