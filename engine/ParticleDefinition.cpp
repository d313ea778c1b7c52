// Reading a particle definition from its property-list form.
#include "engine/ParticleDefinition.h"

#include <cmath>

#include "engine/PlistValue.h"

namespace engine {
namespace {

// Reads one number; a missing key takes `fallback`, or is an error when there is none.
bool readNumber(const PlistValue& root, const char* key, std::optional<double> fallback, double& out,
                std::string& error) {
    const PlistValue* value = root.find(key);
    if (value == nullptr) {
        if (!fallback) {
            error = std::string("\"") + key + "\" is missing";
            return false;
        }
        out = *fallback;
        return true;
    }
    const std::optional<double> number = value->asNumber();
    if (!number || !std::isfinite(*number)) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = *number;
    return true;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::fromPropertyList(const PlistValue& root, std::string& error) {
    if (root.asDict() == nullptr) {
        error = "the root is not a dictionary";
        return std::nullopt;
    }
    ParticleDefinition d;
    double maxParticles = 0.0;
    double gravityX = 0.0, gravityY = 0.0, spreadX = 0.0, spreadY = 0.0;
    const bool read = readNumber(root, "duration", std::nullopt, d.duration, error) &&
                      readNumber(root, "maxParticles", std::nullopt, maxParticles, error) &&
                      readNumber(root, "emissionRate", std::nullopt, d.emissionRate, error) &&
                      readNumber(root, "particleLifespan", std::nullopt, d.life, error) &&
                      readNumber(root, "particleLifespanVariance", 0.0, d.lifeVariance, error) &&
                      readNumber(root, "angle", 90.0, d.angle, error) &&
                      readNumber(root, "angleVariance", 0.0, d.angleVariance, error) &&
                      readNumber(root, "speed", 0.0, d.speed, error) &&
                      readNumber(root, "speedVariance", 0.0, d.speedVariance, error) &&
                      readNumber(root, "gravityX", 0.0, gravityX, error) &&
                      readNumber(root, "gravityY", 0.0, gravityY, error) &&
                      readNumber(root, "sourcePositionVarianceX", 0.0, spreadX, error) &&
                      readNumber(root, "sourcePositionVarianceY", 0.0, spreadY, error);
    if (!read) return std::nullopt;
    if (d.duration < 0 && d.duration != kEmitForever) {
        error = "\"duration\" is negative but not -1";
        return std::nullopt;
    }
    if (maxParticles < 0 || maxParticles > 100000 || maxParticles != std::floor(maxParticles)) {
        error = "\"maxParticles\" is not a whole number from 0 to 100000";
        return std::nullopt;
    }
    if (d.emissionRate < 0 || d.life < 0) {
        error = "\"emissionRate\" or \"particleLifespan\" is negative";
        return std::nullopt;
    }
    d.maxParticles = static_cast<int>(maxParticles);
    d.gravity = Vec2(static_cast<float>(gravityX), static_cast<float>(gravityY));
    d.sourceVariance = Vec2(static_cast<float>(spreadX), static_cast<float>(spreadY));

    if (const PlistValue* type = root.find("positionType")) {
        const std::string* text = type->asString();
        if (text != nullptr && *text == "free") {
            d.positionType = ParticlePositionType::Free;
        } else if (text != nullptr && (*text == "grouped" || *text == "relative")) {
            d.positionType = ParticlePositionType::Grouped;
        } else {
            error = "\"positionType\" is not \"free\", \"grouped\" or \"relative\"";
            return std::nullopt;
        }
    }
    const PlistValue* texture = root.find("textureFileName");
    if (texture == nullptr || texture->asString() == nullptr) {
        error = "\"textureFileName\" is missing or not a text";
        return std::nullopt;
    }
    d.textureFile = *texture->asString();
    return d;
}

}  // namespace engine
