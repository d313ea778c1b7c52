// The spare shell helpers. Like the shared screen helpers they keep no state of their own.
#include "shell/SpareHelpers.h"

#include <memory>

#include "engine/Actions.h"
#include "engine/ColourLayer.h"
#include "engine/Engine.h"
#include "engine/ImageNode.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

namespace {

// Small free functions give screens their sounds, tool moves, particle bursts and image nodes. The
// public calls are thin: most of the work sits in the unnamed namespace, where toolMove and
// toolScale build the timed sequences, addParticleAt and place add the nodes, and soundIf makes a
// sound optional. What has to last between calls lives in the scene tree or in running actions, so
// stopping a node's actions also cancels any delayed helper still waiting on it.
constexpr int kSoundSpriteTag = 987987987;
constexpr int kSoundSpriteZ = 10;
constexpr float kToolMoveSeconds = 0.3f;
constexpr float kToolScaleSeconds = 0.5f;
constexpr int kDefinitionParticleZ = 10;
// A marker and not a depth: addTaggedParticle compares its z with this and, on a match, leaves the
// system at kDefinitionParticleZ.
constexpr int kKeepDefaultParticleZ = -10;
// A marker like the one above, for the createSprite form that takes the file first; a match leaves
// the z order that addChild gave.
constexpr int kKeepDefaultSpriteZ = -64;
// A point far outside the screen. getCenterPoint answers it for a null node, and the flying star
// is created there before it is moved to its start.
constexpr engine::Vec2 kNoNodePoint{100000.0f, 100000.0f};

/// A node kept alive for as long as a pending callback holds the pointer.
std::shared_ptr<engine::Node> retained(engine::Node* node) {
    // One retain is paired with one release in the deleter. Copies of the shared pointer share
    // that single retain, so callbacks may copy it freely and the node is let go when the last
    // copy dies.
    node->retain();
    return {node, [](engine::Node* n) { n->release(); }};
}

engine::TimedAction* soundIf(bool withSound, void (*sound)()) {
    // An empty callback stands in for the sound, so the caller's sequence has the same steps and
    // timing either way.
    if (!withSound) return engine::Callback::create([] {});
    return engine::Callback::create(sound);
}

void toolMove(float delay, engine::Node* node, engine::Vec2 target, bool withSound, void (*sound)()) {
    // The sound falls at the end of the delay, together with the start of the move: with delay 1
    // it plays at 1.0 s and the node arrives at 1.3 s.
    node->runAction(engine::Sequence::create(
        engine::Delay::create(delay), soundIf(withSound, sound),
        engine::Eased::create(engine::Easing::BackInOut, engine::MoveTo::create(kToolMoveSeconds, target))));
}

// Leaves the node's other actions running, so a scale loop already on the node would work against
// this one.
void toolScale(float delay, engine::Node* node, float scale, void (*sound)()) {
    node->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Callback::create(sound),
        engine::Eased::create(engine::Easing::BounceInOut, engine::ScaleTo::create(kToolScaleSeconds, scale))));
}

engine::ParticleSystem* addParticleAt(const std::string& file, engine::Node* parent, engine::Vec2 point, int z,
                                      bool autoRemove) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    // Returns before the parent is touched; callers pass the null on and must check it before
    // using the system.
    if (particles == nullptr) return nullptr;
    particles->setPosition(point);
    parent->addChild(particles, z);
    particles->setAutoRemoveOnFinish(autoRemove);
    return particles;
}

engine::ParticleSystem* addTaggedParticle(const std::string& file, engine::Node* parent, engine::Vec2 point,
                                          int z, bool autoRemove, int tag) {
    // Added at z 10 first and reordered below only when asked: z 5 ends at 5, while z -10 stays at
    // 10.
    engine::ParticleSystem* particles = addParticleAt(file, parent, point, kDefinitionParticleZ, autoRemove);
    if (particles == nullptr) return nullptr;
    particles->setTag(tag);
    particles->setPositionType(engine::ParticlePositionType::Grouped);
    if (z != kKeepDefaultParticleZ) particles->setLocalZOrder(z);
    return particles;
}

engine::ImageNode* place(engine::ImageNode* image, engine::Node* parent, engine::Vec2 point) {
    // Lets callers pass the result of a create call straight in; a picture that failed to load
    // adds nothing.
    if (image == nullptr) return nullptr;
    image->setPosition(point);
    parent->addChild(image);
    return image;
}

}  // namespace

void TapButtonSound() { playSFX("Other button.mp3"); }
void SoundPanelNextPrevious() { playSFX("Other button.mp3"); }
void SoundMainPanelTap() { playSFX("main panel tap.mp3"); }
void SoundSubPanelTap() { playSFX("sub panel tap.mp3"); }
void CommonTapSound() { playSFX("common tap.mp3"); }
void PanelEntrySound() { playSFX("panel entry.mp3"); }
void PanelExitSound() { playSFX("panel exit.mp3"); }
// This and ToolExitSound take no arguments, so they can be handed to toolMove as plain function
// pointers. Giving them a parameter would break those calls.
void ToolEntrySound() { playSFX("object entry.mp3"); }
void ToolExitSound() { playSFX("object exit.mp3"); }
void PopupSubEntrySFX() { playSFX("setting sub popup in.mp3"); }
void EntryMusic() { playSFX("popup entry effect.mp3"); }
void PopupActivityCompleteSFX() { playSFX("popup activity complete particle.mp3"); }
void PopupActivityOpenSFX() { playSFX("activity popup open.mp3"); }
void CharacterTapSFX() { playSFX("character tap.mp3"); }
void CharacterGiveStarSFX() { playSFX("character give star.mp3"); }
void CharacterThinkingPopupSFX() { playSFX("character thinking bubble.mp3"); }
void CharacterWriteNotesSFX() { playSFX("writing taking note.mp3"); }
void ToolCollectSFX() { playSFX("tool collect.mp3"); }
void ToolGotoPanelSFX() { playSFX("tool go to panel woosh.mp3"); }
void ToolSetinPanelSFX() { playSFX("tool set in panel.mp3"); }
void ToolDeleteSFX() { playSFX("delete tool.mp3"); }
void CommonToolTapSFX() { playSFX("after making injection set tap.mp3"); }
void CommonPutSFX() { playSFX("common put.mp3"); }
void CashCounterCollectTapSFX() { playSFX("cash counter entre press.mp3"); }
void StarCollectSFX() { playSFX("star collect.mp3"); }
void ProgressHeartRemoveSFX() { playSFX("heart go from progress bar.mp3"); }
void ProgressHeartFillSFX() { playSFX("progress bar HeartFill.mp3"); }

void PlayParticleSound() {
    // The low two bits give 0 to 3 and adding 1 gives 1 to 4, matching the file names. A random
    // value of 6 has low bits 2, so it picks file 3.
    const unsigned which = (engine::Engine::get().platform().nextRandom() & 3u) + 1u;
    playSFX("tap sparkle " + std::to_string(which) + ".mp3");
}

// The length comes from a separate query by file name, not from the playback just started.
float playSFXX(const std::string& file) {
    playSFX(file);
    return demoClass::GetSoundDuration(file);
}

engine::ImageNode* getSoundSprite() {
    engine::Scene* scene = engine::Engine::get().getRunningScene();
    if (scene == nullptr) return nullptr;
    // The tag is how a later call finds the same holder again. The holder is a child of the scene,
    // so a new running scene gets its own on the first call there.
    if (engine::Node* holder = scene->getChildByTag(kSoundSpriteTag))
        return dynamic_cast<engine::ImageNode*>(holder);
    engine::ImageNode* holder = engine::ImageNode::create();
    scene->addChild(holder, kSoundSpriteZ, kSoundSpriteTag);
    return holder;
}

float PlayVocal(float, const std::string&, bool) { return 0.0f; }
void StopVocal(int) {}
void playSFXContinue(const std::string&, engine::Node*) {}
void Appriciation() {}

void ToolEntry(float delay, engine::Node* node, engine::Vec2 target, bool withSound) {
    // Must come before toolMove, or it would cancel the new move too. It ends every action on the
    // node, including endless ones such as ContinuesScaleInOut and bursts waiting in
    // AddParticleWithDelay.
    node->stopAllActions();
    toolMove(delay, node, target, withSound, ToolEntrySound);
}

void ToolExit(float delay, engine::Node* node, engine::Vec2 target, bool withSound) {
    node->stopAllActions();
    toolMove(delay, node, target, withSound, ToolExitSound);
}

void ToolEntryWithSound(float delay, engine::Node* node, engine::Vec2 target) {
    toolMove(delay, node, target, true, ToolEntrySound);
}

void ToolEntryWithScale(float delay, engine::Node* node) { toolScale(delay, node, 1.0f, PopupEntrySound); }

void ToolExitWithScale(float delay, engine::Node* node) { toolScale(delay, node, 0.0f, PopupExitSound); }

void ContinuesScaleInOut(engine::Node* node) {
    // The easing wraps the whole 0.5 s pair, so it bends the progress of growing and shrinking as
    // one, not of each step. RepeatForever has no end of its own; the node's actions must be
    // stopped to end it.
    node->runAction(engine::RepeatForever::create(engine::Eased::create(
        engine::Easing::BounceInOut,
        engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.2f, 1.0f)))));
}

void Wrong_Tap(engine::Node* node, int times) {
    playSFX("wrong put.mp3");
    // For zero or less only the sound plays. The check also guards the cast below, where -1 would
    // become 4294967295 repeats.
    if (times <= 0) return;
    // The two moves cancel out, so the node ends each round where it began; 3 rounds take 0.3 s.
    node->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::MoveBy::create(0.05f, {-5.0f, 0.0f}), engine::MoveBy::create(0.05f, {5.0f, 0.0f})),
        static_cast<uint32_t>(times)));
}

void AddRightSignWithParticle(engine::Node* parent, float delay, engine::Vec2 from, engine::Vec2 to,
                              engine::Node* sign, int z) {
    // The sign is the caller's and may be dropped meanwhile; the pending callbacks keep it alive.
    auto keptSign = retained(sign);
    // The sequence runs on the parent, because the star does not exist until the delay is over.
    // Stopping the parent's actions before then cancels the whole effect.
    parent->runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Callback::create([parent, from, to, keptSign, z] {
            playSFX("box move.mp3");
            AddParticle(parent, "ToolCompletionPar.plist", from, false, true, z);
            // Created off screen, then shrunk and moved to its start in the lines below.
            engine::ImageNode* star = createSprite(parent, "ViewCmplt_StarParticle.png", kNoNodePoint, z);
            // Without the star picture the effect ends here, and the sign is left as the caller
            // had it.
            if (star == nullptr) return;
            star->setScale(0.1f);
            star->setPosition(from);
            auto finish = [star, keptSign] {
                engine::Node* s = keptSign.get();
                // Read before the scale is set to 0, since it is the size the pop-in returns to.
                // Only the horizontal scale is kept and it is used for both axes.
                const float scale = s->getScaleX();
                s->setScale(0.0f);
                s->setVisible(true);
                s->runAction(engine::Eased::create(engine::Easing::BackOut, engine::ScaleTo::create(0.3f, scale)));
                // The burst goes to the sign's own parent because getMidPoint answers in that
                // parent's space. A sign without a parent gets no burst.
                if (engine::Node* signParent = s->getParent())
                    AddParticle("ToolCompletionPar.plist", signParent, getMidPoint(s), 1, false);
                playSFX("kitty hand particle.mp3");
                star->removeFromParent();
            };
            // Counted from the star's creation: two turns while growing to 0.6 take 1.0 s, a pause
            // 0.1 s, the flight with one more turn 0.7 s and another pause 0.1 s, so finish runs
            // at about 1.9 s.
            star->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::Repeat::create(engine::RotateBy::create(0.5f, 360.0f), 2),
                                      engine::ScaleTo::create(1.0f, 0.6f)),
                engine::Delay::create(0.1f),
                engine::Spawn::create(engine::MoveTo::create(0.7f, to), engine::RotateBy::create(0.7f, 360.0f),
                                      engine::ScaleTo::create(0.7f, 0.1f)),
                engine::Delay::create(0.1f), engine::Callback::create(finish)));
        })));
}

void ShowBlackAdsBanner(engine::Node* parent) {
    const float width = engine::Engine::get().getWindowSize().width;
    engine::ColourLayer* strip = engine::ColourLayer::create({0, 0, 0, 150}, width, 160.0f);
    strip->setPosition(0.0f, 0.0f);
    parent->addChild(strip, 100000);
}

engine::ParticleSystem* AddParticle(engine::Node* parent, engine::Vec2 point, bool withSound) {
    engine::ParticleSystem* particles = addParticleAt("ToolApplyParticle.plist", parent, point, 1000, true);
    if (withSound) playSFX("ToolApplyParticle.mp3");
    return particles;
}

// The wait runs on the node that will also be the parent, so stopping its actions within the delay
// drops the burst.
void AddParticleWithDelay(engine::Node* node, engine::Vec2 point, float delay, bool withSound) {
    node->runAction(engine::Sequence::create(engine::Delay::create(delay), engine::Callback::create([node, point, withSound] {
                                                 AddParticle(node, point, withSound);
                                             })));
}

engine::ParticleSystem* AddParticle(const std::string& file, engine::Node* parent, engine::Vec2 point, int z,
                                    bool autoRemove) {
    // Played before the definition is loaded, so it is heard even when the call answers null.
    PopupActivityCompleteSFX();
    return addTaggedParticle(file, parent, point, z, autoRemove, 555);
}

engine::ParticleSystem* AddParticle2(const std::string& file, engine::Node* parent, engine::Vec2 point, int z,
                                     bool autoRemove) {
    return addTaggedParticle(file, parent, point, z, autoRemove, 8998898);
}

engine::ParticleSystem* AddPhaseCompletedParticle(engine::Node* parent) {
    engine::ParticleSystem* particles =
        addParticleAt("ViewCmplt_StarParticle.plist", parent, {384.0f, 0.0f}, 100, true);
    playSFX("View complete particle.mp3");
    return particles;
}

engine::ImageNode* createSprite(const std::string& file, engine::Vec2 point, engine::Node* parent, int z) {
    engine::ImageNode* image = place(engine::ImageNode::create(file), parent, point);
    if (image != nullptr && z != kKeepDefaultSpriteZ) image->setLocalZOrder(z);
    return image;
}

engine::ImageNode* createSprite(engine::Node* parent, engine::Texture* texture, float x, float y, int z) {
    engine::ImageNode* image = place(engine::ImageNode::fromTexture(texture), parent, {x, y});
    if (image != nullptr) image->setLocalZOrder(z);
    return image;
}

engine::ImageNode* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point) {
    return place(engine::ImageNode::create(file), parent, point);
}

// Forwards to the form with separate coordinates from the shared screen helpers. The string
// argument keeps the call away from the texture form above.
engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, engine::Vec2 point, int z) {
    return createSprite(parent, name, point.x, point.y, z);
}

engine::Vec2 getMinPoint(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return {box.minX(), box.minY()};
}

engine::Vec2 getMaxPoint(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return {box.maxX(), box.maxY()};
}

// The middle of the box, whatever the anchor: a box from x 100 to 300 gives 200. For a node not
// anchored at its centre this differs from its position.
engine::Vec2 getMidPoint(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    return {box.midX(), box.midY()};
}

// Despite its name this follows the node's position, and so its anchor point, not the middle of
// its box. Unlike the three box helpers above, it accepts null.
engine::Vec2 getCenterPoint(const engine::Node* node) {
    if (node == nullptr) return kNoNodePoint;
    const engine::Node* parent = node->getParent();
    // A position is held in the parent's space, so the parent does the conversion; a node without
    // a parent has its position returned unchanged.
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
