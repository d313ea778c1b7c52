// The particle system's emission and lifetimes in virtual time.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/PropertyListReader.h"
#include "engine/SpriteFrame.h"
#include "engine/SystemServices.h"
#include "engine/Texture.h"
#include "engine/TimeTolerance.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& definitionFile) {
    return make<ParticleSystem>(definitionFile);
}

ParticleSystem* ParticleSystem::create(const ParticleDefinition& definition) {
    return make<ParticleSystem>(definition);
}

bool ParticleSystem::init(const std::string& definitionFile) {
    Engine& engine = Engine::get();
    const std::optional<PlistValue> root = readPropertyListFile(engine.assetPath(definitionFile), engine.log());
    if (!root) return false;  // the reader wrote the log line
    std::string error;
    const std::optional<ParticleDefinition> definition = ParticleDefinition::fromPropertyList(*root, error);
    if (!definition) {
        engine.log().write("particle definition " + definitionFile + ": " + error);
        return false;
    }
    return init(*definition);
}

bool ParticleSystem::init(const ParticleDefinition& definition) {
    // The system works on its own copy, which the setters for angle, life and texture change. The
    // position type is copied once more, so setPositionType leaves the one in getDefinition() as
    // read.
    definition_ = definition;
    positionType_ = definition.positionType;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Clean-up drops the per-frame update; a system added again after one must still run.
    scheduleUpdate();
}

void ParticleSystem::setTexture(const ImageNode& picture) {
    std::string file;
    if (const SpriteFrame* frame = picture.getSpriteFrame())
        file = frame->getTextureFileName();
    else if (const Texture* texture = picture.getTexture())
        file = texture->getName();
    // Leaving before either assignment keeps the file and the rectangle a matching pair.
    if (file.empty()) return;
    definition_.textureFile = std::move(file);
    textureRect_ = picture.getTextureRect();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0;
}

void ParticleSystem::resetSystem() {
    // The generator is not reseeded, so the new run continues the random sequence instead of
    // repeating the first one.
    particles_.clear();
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
}

// std::max returns its first argument when the comparison is false, so NaN becomes 0 too.
void ParticleSystem::setLife(float seconds) { definition_.life = std::max(0.0f, seconds); }

Vec2 ParticleSystem::getParticleWorldPosition(const Particle& particle) const {
    return positionType_ == ParticlePositionType::Free ? particle.position : convertToWorldSpace(particle.position);
}

void ParticleSystem::emit() {
    const ParticleDefinition& d = definition_;
    Particle p;
    const Vec2 offset(static_cast<float>(d.sourceVariance.x * uniformMinus1To1(random_)),
                      static_cast<float>(d.sourceVariance.y * uniformMinus1To1(random_)));
    // A free particle takes the system's world origin at this moment; the offset is added along
    // the world axes, untouched by the system's own transform.
    p.position = positionType_ == ParticlePositionType::Free ? convertToWorldSpace(Vec2()) + offset : offset;
    const double radians = (d.angle + d.angleVariance * uniformMinus1To1(random_)) * std::numbers::pi / 180.0;
    const double speed = d.speed + d.speedVariance * uniformMinus1To1(random_);
    p.velocity = Vec2(static_cast<float>(std::cos(radians) * speed), static_cast<float>(std::sin(radians) * speed));
    // A variance larger than the life can give a negative sum: life 1 with variance 1.5 and a draw
    // of -1 gives -0.5, stored as 0. Such a particle goes in the next update.
    p.life = std::max(0.0, d.life + d.lifeVariance * uniformMinus1To1(random_));
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    RetainScope<Node> keep(this);  // auto-remove may drop the parent's reference below
    const ParticleDefinition& d = definition_;

    // Velocity changes before position, so this step's gravity already counts in the move.
    // Particles emitted further down are first aged and moved in the next update.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + d.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Dead particles go before emission, so their places under the maximum can be refilled in the
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return hasReached(p.age, p.life); });

    if (active_) {
        if (d.emissionRate > 0) {
            const double interval = 1.0 / d.emissionRate;
            // Time spent at the maximum is not saved up, so a freed place does not set off a
            // burst.
            if (particles_.size() < static_cast<std::size_t>(d.maxParticles)) emitCounter_ += dt;
            // One long step can emit several: at 10 per second the interval is 0.1, so a counter
            // of 0.25 emits two and carries 0.05 over.
            while (particles_.size() < static_cast<std::size_t>(d.maxParticles) &&
                   hasReached(emitCounter_, interval)) {
                emit();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Checked after emission, so the step that reaches the duration still emits its particles.
        if (d.duration != ParticleDefinition::kEmitForever && hasReached(elapsed_, d.duration)) stopSystem();
    }

    if (!active_ && particles_.empty() && autoRemove_ && getParent() != nullptr) removeFromParent();
}

}  // namespace engine
