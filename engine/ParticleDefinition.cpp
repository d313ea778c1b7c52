// Reading a particle definition from its property-list form.
#include "engine/ParticleDefinition.h"

#include <cmath>

#include "engine/PlistValue.h"

namespace engine {
namespace {

// Reads one number; a missing key takes `fallback`, or is an error when there is none.
bool readNumber(const PlistValue& root, const char* key, std::optional<double> fallback, double& out,
                std::string& error) {
    // The fallback covers only an absent key: one that is present with a text or another
    // non-number value fails even when a fallback exists. On failure `out` keeps what it held.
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
    // Refusing NaN and infinity here lets the caller's range checks use plain comparisons; NaN < 0
    // is false, so a NaN would slip through them.
    if (!number || !std::isfinite(*number)) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    out = *number;
    return true;
}

// Reads one optional number kept as a float, which must hold it as a finite value.
bool readFloat(const PlistValue& root, const char* key, float& out, std::string& error) {
    // An absent key leaves `out` untouched, so the caller's initial value acts as the default. A
    // value such as 1e39 is finite as a double but beyond a float, and asFloat gives none for it.
    const PlistValue* value = root.find(key);
    if (value == nullptr) return true;  // keeps the default
    const std::optional<float> number = value->asFloat();
    if (!number) {
        error = std::string("\"") + key + "\" is not a number that a float holds";
        return false;
    }
    out = *number;
    return true;
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::fromPropertyList(const PlistValue& root, std::string& error) {
    // PlistValue::find returns null on anything but a dictionary, so without this test such a root
    // would be reported as a missing "duration".
    if (root.asDict() == nullptr) {
        error = "the root is not a dictionary";
        return std::nullopt;
    }
    ParticleDefinition d;
    double maxParticles = 0.0;
    float gravityX = 0.0f, gravityY = 0.0f, spreadX = 0.0f, spreadY = 0.0f;
    // The chain stops at the first key that fails, so `error` names that key and no later read
    // overwrites it.
    const bool read = readNumber(root, "duration", std::nullopt, d.duration, error) &&
                      readNumber(root, "maxParticles", std::nullopt, maxParticles, error) &&
                      readNumber(root, "emissionRate", std::nullopt, d.emissionRate, error) &&
                      readNumber(root, "particleLifespan", std::nullopt, d.life, error) &&
                      readNumber(root, "particleLifespanVariance", 0.0, d.lifeVariance, error) &&
                      readNumber(root, "angle", 90.0, d.angle, error) &&
                      readNumber(root, "angleVariance", 0.0, d.angleVariance, error) &&
                      readNumber(root, "speed", 0.0, d.speed, error) &&
                      readNumber(root, "speedVariance", 0.0, d.speedVariance, error) &&
                      readFloat(root, "gravityX", gravityX, error) && readFloat(root, "gravityY", gravityY, error) &&
                      readFloat(root, "sourcePositionVarianceX", spreadX, error) &&
                      readFloat(root, "sourcePositionVarianceY", spreadY, error);
    if (!read) return std::nullopt;
    // The comparison with the marker is exact: -1 means endless, 0 and above are lengths, and -0.5
    // is refused.
    if (d.duration < 0 && d.duration != kEmitForever) {
        error = "\"duration\" is negative but not -1";
        return std::nullopt;
    }
    // Tested while still a double, so the cast to int below can neither overflow nor drop a
    // fraction: 2.5 differs from its floor of 2 and is refused, while 100000 passes.
    if (maxParticles < 0 || maxParticles > 100000 || maxParticles != std::floor(maxParticles)) {
        error = "\"maxParticles\" is not a whole number from 0 to 100000";
        return std::nullopt;
    }
    if (d.emissionRate < 0 || d.life < 0) {
        error = "\"emissionRate\" or \"particleLifespan\" is negative";
        return std::nullopt;
    }
    d.maxParticles = static_cast<int>(maxParticles);
    d.gravity = Vec2(gravityX, gravityY);
    d.sourceVariance = Vec2(spreadX, spreadY);

    // An absent key keeps the struct's default, Free. A value that is not a string gives a null
    // `text` and ends in the error branch, as an unknown word does.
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
