// A particle definition: what a particle system emits, read from a property-list file.
#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class PlistValue;

/// Where emitted particles live.
enum class ParticlePositionType {
    /// In the world: they stay put when the system or its parent moves afterwards.
    Free,
    /// In the system's own space: they move along with it.
    Grouped,
};

/// The values of a particle definition file. Times in seconds, angles in degrees counter-clockwise
/// from the x axis, distances in design units.
struct ParticleDefinition {
    /// Seconds of emission; kEmitForever (-1) emits until the system is stopped.
    double duration = kEmitForever;
    /// The most particles alive at once.
    int maxParticles = 0;
    /// Particles per second while emitting.
    double emissionRate = 0.0;
    double life = 0.0;
    double lifeVariance = 0.0;
    double angle = 90.0;
    double angleVariance = 0.0;
    double speed = 0.0;
    double speedVariance = 0.0;
    Vec2 gravity;
    /// Half the extent of the area particles start in, around the system's origin.
    Vec2 sourceVariance;
    ParticlePositionType positionType = ParticlePositionType::Free;
    std::string textureFile;

    static constexpr double kEmitForever = -1.0;

    /// Reads the property-list form: a dictionary with "duration", "maxParticles",
    /// "emissionRate", "particleLifespan" and "textureFileName", and optionally
    /// "particleLifespanVariance", "angle", "angleVariance", "speed", "speedVariance", "gravityX",
    /// "gravityY", "sourcePositionVarianceX", "sourcePositionVarianceY" and "positionType" ("free",
    /// "grouped" or "relative", which moves with the system as "grouped" does). Other keys are
    /// ignored. None, with the reason in `error`, when a value is missing or out of range.
    static std::optional<ParticleDefinition> fromPropertyList(const PlistValue& root, std::string& error);
};

}  // namespace engine
