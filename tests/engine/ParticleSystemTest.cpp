/*
 * Drives particle systems through a running scene frame by frame and checks when they emit, how
 * long particles live, where they sit and when a system leaves its parent. A test adjusts a
 * definition from the burst helper, turns it into a system under the scene, and then moves time on
 * with frames() or advance(). The last two tests leave time alone and check what a system takes
 * from an image node or a definition file. A pointer read after its system may have left the tree
 * has to be held by a RetainScope first.
 */
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/PlistValue.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// The rate of 60 a second yields one particle a frame, so tests can count frames instead of
// measuring time. The maximum of 100 stays out of the way: an emission of 0.5 seconds makes only
// about 30. Fields not set here keep the defaults of the definition.
ParticleDefinition burst(double duration, double life, double lifeVariance = 0.0) {
    ParticleDefinition d;
    d.duration = duration;
    d.maxParticles = 100;
    d.emissionRate = 60;
    d.life = life;
    d.lifeVariance = lifeVariance;
    d.textureFile = "Particle_Spark.png";
    return d;
}

class ParticleSystemTest : public testing::RunningSceneTest {
protected:
    // Being added to the running scene is what lets the system emit. The caller gets a plain
    // pointer that keeps nothing alive.
    ParticleSystem* add(const ParticleDefinition& d) {
        ParticleSystem* system = ParticleSystem::create(d);
        scene->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemTest, AutoRemoveWaitsForTheEndOfEmissionAndTheLastParticle) {
    // Both systems share one definition and differ only in the auto-remove flag, so whatever sets
    // them apart at the end comes from that flag.
    ParticleSystem* removed = add(burst(0.5, 1.0, 0.4));
    removed->setAutoRemoveOnFinish(true);
    ParticleSystem* kept = add(burst(0.5, 1.0, 0.4));
    RetainScope<ParticleSystem> hold(kept);

    engine().advance(0.5);
    EXPECT_FALSE(removed->isActive());  // emission ended with its duration
    EXPECT_GT(removed->getParticleCount(), 0u);
    // What is left to live is life minus age. As an age is not negative, a remainder above 1.0 is
    // possible only for a particle that drew a life above the plain 1.0.
    double longest = 0.0;
    for (const auto& p : removed->getParticles()) longest = std::max(longest, p.life - p.age);
    EXPECT_GT(longest, 1.0);  // the variance made some particle outlive the plain life

    // This hold has to come before the loop: leaving the parent gives up the scene's reference,
    // and getParent() is still read afterwards.
    RetainScope<ParticleSystem> watch(removed);
    // The parent is checked before each frame, while a particle is known to be alive. The loop
    // ends right after the frame that took the last one, with no spare frame in between, so a
    // removal one frame late would fail the check below.
    while (removed->getParticleCount() > 0) {
        ASSERT_EQ(removed->getParent(), scene);
        frames(1);
    }
    EXPECT_EQ(removed->getParent(), nullptr);  // the frame its last particle died
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopEmitsNothingUntilResetAndResetStartsOver) {
    ParticleSystem* exhaust = add(burst(ParticleDefinition::kEmitForever, 0.3));
    // Stopped before its first frame, so not even one particle may appear, although the duration
    // is endless.
    exhaust->stopSystem();
    engine().advance(2);
    EXPECT_EQ(exhaust->getParticleCount(), 0u);
    EXPECT_EQ(exhaust->getParent(), scene);  // not auto-removing

    exhaust->resetSystem();
    EXPECT_TRUE(exhaust->isActive());
    engine().advance(0.5);
    EXPECT_GT(exhaust->getParticleCount(), 0u);

    exhaust->stopSystem();  // particles alive live on, no new ones come
    const std::size_t alive = exhaust->getParticleCount();
    frames(1);
    // At most, not equal: after half a second with a life of 0.3 the oldest particles are
    // expiring, and one may go in this very frame.
    EXPECT_LE(exhaust->getParticleCount(), alive);
    // The youngest particle was born before the stop and has no variance in its life, so one full
    // life of 0.3 seconds is enough to empty the system.
    engine().advance(0.3);
    EXPECT_EQ(exhaust->getParticleCount(), 0u);

    // Stopped at once with auto-remove: gone on its first frame.
    ParticleSystem* stoppedNow = add(burst(0.5, 1.0));
    stoppedNow->setAutoRemoveOnFinish(true);
    stoppedNow->stopSystem();
    frames(2);
    // The one child left is exhaust. The check asks the scene because stoppedNow is not held and
    // its pointer must not be used after the removal.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ParticleSystemTest, EmissionFollowsTheRateUpToTheMaximumAndWaitsUntilRunning) {
    ParticleDefinition d = burst(ParticleDefinition::kEmitForever, 10.0);
    // With a life of 10 seconds nothing dies during the test, so the count is held down by the
    // maximum alone: 3 frames and then a second would otherwise give about 63.
    d.maxParticles = 5;
    ParticleSystem* detached = ParticleSystem::create(d);
    // The detached system has no parent to own it, so this scope keeps it alive while the frames
    // run.
    RetainScope<ParticleSystem> hold(detached);
    ParticleSystem* capped = add(d);
    frames(3);
    EXPECT_EQ(capped->getParticleCount(), 3u);  // 60 a second: one a frame
    engine().advance(1);
    EXPECT_EQ(capped->getParticleCount(), 5u);
    EXPECT_EQ(detached->getParticleCount(), 0u);  // not in the running tree: nothing happens
}

TEST_F(ParticleSystemTest, FreeParticlesStayInTheWorldGroupedOnesMoveWithTheSystem) {
    for (ParticlePositionType type : {ParticlePositionType::Free, ParticlePositionType::Grouped}) {
        SCOPED_TRACE(type == ParticlePositionType::Free ? "free" : "grouped");
        ParticleSystem* system = add(burst(ParticleDefinition::kEmitForever, 10.0));
        system->setPositionType(type);
        // The position is set before the first frame so that the particle is born at (100, 200).
        system->setPosition(100, 200);
        frames(1);
        ASSERT_EQ(system->getParticleCount(), 1u);
        EXPECT_EQ(system->getParticleWorldPosition(system->getParticles()[0]), Vec2(100, 200));
        // No frame runs between this move and the next reading. The difference therefore comes
        // from how the stored particle is turned into a world position: a free one still answers
        // (100, 200), a grouped one is carried along to (300, 200).
        system->setPosition(300, 200);
        const Vec2 expected = type == ParticlePositionType::Free ? Vec2(100, 200) : Vec2(300, 200);
        EXPECT_EQ(system->getParticleWorldPosition(system->getParticles()[0]), expected);
        // Takes the system out so that the next round starts with a scene that does not hold it.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleDefinition d = burst(ParticleDefinition::kEmitForever, 1.0, 0.5);
    // The variances make the outcome depend on random draws; without them the particles would be
    // alike whatever the seed.
    d.angleVariance = 180;
    d.speed = 50;
    d.speedVariance = 20;
    ParticleSystem* a = add(d);
    ParticleSystem* b = add(d);
    ParticleSystem* c = add(d);
    // Systems a and b are given no seed and still have to agree, so they start from the same
    // default. The seed of c is set before the first frame, ahead of its first draw.
    c->setRandomSeed(7);
    frames(10);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    for (std::size_t i = 0; i < a->getParticleCount(); ++i) {
        // Compared exactly, without a tolerance: the same seed has to repeat the same arithmetic,
        // not just come close.
        EXPECT_EQ(a->getParticles()[i].life, b->getParticles()[i].life);
        EXPECT_EQ(a->getParticles()[i].position, b->getParticles()[i].position);
    }
    EXPECT_NE(a->getParticles()[0].life, c->getParticles()[0].life);
}

TEST_F(ParticleSystemTest, AngleAndLifeSetLaterRuleTheParticlesEmittedFromThenOn) {
    ParticleDefinition d = burst(ParticleDefinition::kEmitForever, 10.0);
    d.speed = 100;
    d.angle = 0;
    ParticleSystem* system = add(d);
    EXPECT_EQ(system->getAngle(), 0.0f);
    EXPECT_EQ(system->getLife(), 10.0f);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 1u);

    system->setAngle(system->getAngle() + 90);
    system->setLife(0.4f);
    EXPECT_EQ(system->getAngle(), 90.0f);
    EXPECT_EQ(system->getLife(), 0.4f);
    frames(1);
    ASSERT_EQ(system->getParticleCount(), 2u);
    // Particles are kept in order of emission here, so index 0 is the one from before the change
    // and index 1 the one from after it.
    const ParticleSystem::Particle& before = system->getParticles()[0];
    const ParticleSystem::Particle& after = system->getParticles()[1];
    EXPECT_EQ(before.life, 10.0);  // alive already: keeps what it was emitted with
    EXPECT_NEAR(before.velocity.x, 100, 1e-3);
    EXPECT_NEAR(before.velocity.y, 0, 1e-3);
    // Compared with 0.4f because the setter takes a float, and 0.4 as a double is a slightly
    // different number.
    EXPECT_EQ(after.life, 0.4f);
    // Angles are in degrees, counted from the x axis towards the y axis: at speed 100, angle 0
    // gives (100, 0) and angle 90 gives (0, 100). The tolerance absorbs the rounding of the sine
    // and cosine.
    EXPECT_NEAR(after.velocity.x, 0, 1e-3);
    EXPECT_NEAR(after.velocity.y, 100, 1e-3);
    EXPECT_EQ(system->getDefinition().angle, 90.0);

    // A stop and a reset keep what was set; a negative life is none.
    system->stopSystem();
    system->resetSystem();
    EXPECT_EQ(system->getLife(), 0.4f);
    system->setLife(-1.0f);
    EXPECT_EQ(system->getLife(), 0.0f);
}

TEST_F(ParticleSystemTest, ATextureTakenFromAnImageNodeIsWhatItShowsFileAndRectangle) {
    ParticleSystem* system = add(burst(1.0, 1.0));
    Texture* board = Texture::create("Board.png", {190, 120});
    // The rows run in order on one system. The last picture shows nothing, so what it expects is
    // the file and rectangle left by the row before it.
    const struct {
        const char* name;
        ImageNode* picture;
        std::string file;
        Rect rect;
    } rows[] = {
        {"frame of an atlas", ImageNode::fromSpriteFrame(SpriteFrame::create("Dot.png", "Cards.png", {4, 6, 30, 20})),
         "Cards.png", {4, 6, 30, 20}},
        {"part of a texture", ImageNode::fromTexture(board, {10, 10, 50, 40}), "Board.png", {10, 10, 50, 40}},
        {"showing nothing keeps the last", ImageNode::create(), "Board.png", {10, 10, 50, 40}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.picture, nullptr);
        system->setTexture(*row.picture);
        EXPECT_EQ(system->getTextureFile(), row.file);
        EXPECT_EQ(system->getTextureRect(), row.rect);
    }
}

TEST_F(ParticleSystemTest, DefinitionFilesAreReadFromTheAssetFolderAndBadOnesAreLogged) {
    const mqtest::TemporaryFolder folder;
    const std::filesystem::path& dir = folder.path;
    // Definition files are named without a folder below, so the asset folder has to point at the
    // temporary one before the first create.
    engine().setAssetFolder(dir.string());
    // Wraps the key and value pairs in a complete document. The stream is a temporary that closes
    // at the end of the statement, so the file is fully written before anything reads it, and
    // writing the same name again replaces it.
    auto write = [&](const std::string& name, const std::string& body) {
        std::ofstream(dir / name) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << body
                                  << "</dict></plist>";
    };
    // The four numbers a definition cannot do without. The texture is left out on purpose, so that
    // this text alone serves as the row without one.
    const std::string required =
        "<key>duration</key><real>0.3</real><key>maxParticles</key><integer>40</integer>"
        "<key>emissionRate</key><real>130</real><key>particleLifespan</key><real>0.6</real>";
    // Adds optional keys to the required ones. The one-element startColor array must neither stop
    // the load nor cause a log line.
    write("good.plist", required +
                            "<key>particleLifespanVariance</key><real>0.2</real><key>angle</key><real>270</real>"
                            "<key>angleVariance</key><real>25</real><key>positionType</key><string>grouped</string>"
                            "<key>textureFileName</key><string>Particle_Smoke.png</string>"
                            "<key>startColor</key><array><real>1</real></array>");
    ParticleSystem* good = ParticleSystem::create("good.plist");
    ASSERT_NE(good, nullptr);
    const ParticleDefinition& d = good->getDefinition();
    EXPECT_EQ(d.duration, 0.3);
    EXPECT_EQ(d.maxParticles, 40);
    EXPECT_EQ(d.life, 0.6);
    EXPECT_EQ(d.lifeVariance, 0.2);
    EXPECT_EQ(d.angle, 270);
    EXPECT_EQ(d.angleVariance, 25);
    EXPECT_EQ(good->getPositionType(), ParticlePositionType::Grouped);
    EXPECT_EQ(good->getTextureFile(), "Particle_Smoke.png");
    EXPECT_TRUE(engine().log().getEntries().empty());

    const std::string texture = "<key>textureFileName</key><string>t.png</string>";
    struct Row {
        const char* name;
        std::string body;
    };
    // Each row breaks one rule and is otherwise complete, so the refusal can be put down to that
    // rule. A maximum of 4.5 is refused, not rounded, and -1e39 is a valid double but lies beyond
    // the float range of about 3.4e38.
    const Row rows[] = {
        {"no life", "<key>duration</key><real>1</real><key>maxParticles</key><integer>4</integer>"
                    "<key>emissionRate</key><real>1</real>" + texture},
        {"no texture", required},
        {"life not a number", required + texture + "<key>particleLifespanVariance</key><string>x</string>"},
        {"fractional maximum", "<key>duration</key><real>1</real><key>maxParticles</key><real>4.5</real>"
                               "<key>emissionRate</key><real>1</real><key>particleLifespan</key><real>1</real>" +
                                   texture},
        {"negative duration", "<key>duration</key><real>-2</real><key>maxParticles</key><integer>4</integer>"
                              "<key>emissionRate</key><real>1</real><key>particleLifespan</key><real>1</real>" +
                                  texture},
        {"unknown position type", required + texture + "<key>positionType</key><string>floating</string>"},
        {"gravity beyond a float", required + texture + "<key>gravityY</key><real>-1e39</real>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write("bad.plist", row.body);
        // Cleared for each row so that the single entry counted below belongs to this load.
        engine().log().clear();
        EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
        ASSERT_EQ(engine().log().getEntries().size(), 1u);
        EXPECT_NE(engine().log().getEntries()[0].find("bad.plist"), std::string::npos);
    }
    engine().log().clear();
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(engine().log().getEntries().size(), 1u);
}

}  // namespace
}  // namespace engine
