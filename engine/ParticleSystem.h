// The particle system: a node that emits particles from a definition, simulated in virtual time.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleDefinition.h"

namespace engine {

class ImageNode;

/// Emits particles while active, for the definition's duration (or until stopped), at most the
/// definition's maximum alive at once; each lives its life and dies. Chance comes from its own
/// generator with a fixed seed, so a run repeats exactly. Nothing is drawn.
class ParticleSystem : public Node {
public:
    /// One particle alive now.
    struct Particle {
        /// In world space when the system's position type is free, else in the system's own space.
        Vec2 position;
        Vec2 velocity;  ///< design units per second
        double age = 0.0;
        double life = 0.0;
    };

    /// The seed every new system starts its chance from.
    static constexpr std::uint32_t kDefaultSeed = 0x5EED1234u;

    /// A system from a definition file in the asset folder, emitting from the next frame it runs;
    /// null, with one engine log line, when the file cannot be read or is not a definition. Owned by
    /// the release pool.
    static ParticleSystem* create(const std::string& definitionFile);
    /// A system from a definition already read. Owned by the release pool.
    static ParticleSystem* create(const ParticleDefinition& definition);

    /// The set-ups; false, logged, for a definition file that cannot be read.
    bool init(const std::string& definitionFile);
    bool init(const ParticleDefinition& definition);

    /// Stops emitting now, for good until reset; particles alive live on.
    void stopSystem();
    /// Drops the particles alive and emits again from the start of the duration.
    void resetSystem();
    /// Whether it emits (or will emit once it runs).
    bool isActive() const { return active_; }

    /// Whether the system leaves its parent once it is not active and its last particle died.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    /// Where particles emitted from now on live; those alive keep theirs.
    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    ParticlePositionType getPositionType() const { return positionType_; }

    /// The emission angle, in degrees counter-clockwise from the x axis, of the particles emitted
    /// from now on; starts as the definition's.
    float getAngle() const { return static_cast<float>(definition_.angle); }
    void setAngle(float degrees) { definition_.angle = degrees; }
    /// The life, in seconds before its variance, of each particle emitted from now on; starts as the
    /// definition's. A negative life is taken as 0.
    float getLife() const { return static_cast<float>(definition_.life); }
    void setLife(float seconds);

    /// What the system emits: as read, with the angle and the life as set since.
    const ParticleDefinition& getDefinition() const { return definition_; }
    /// The image file each particle shows.
    const std::string& getTextureFile() const { return definition_.textureFile; }
    /// The rectangle of that file each particle shows, in pixels; empty for the whole file.
    Rect getTextureRect() const { return textureRect_; }
    /// Particles show what `picture` shows now: the file of its texture (or of its frame) and the
    /// rectangle of it. A picture showing nothing leaves the texture as it was.
    void setTexture(const ImageNode& picture);
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    /// A live particle's position in world space.
    Vec2 getParticleWorldPosition(const Particle& particle) const;

    /// Restarts the generator, for tests that need a chosen sequence.
    void setRandomSeed(std::uint32_t seed) { random_.seed(seed); }

    void onEnter() override;
    /// The simulation step.
    void update(float dt) override;

private:
    void emit();

    ParticleDefinition definition_;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    Rect textureRect_;
    std::vector<Particle> particles_;
    std::mt19937 random_{kDefaultSeed};
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
