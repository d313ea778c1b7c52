// The shared screen helpers. They keep no state; the dictionary and the language are globals.
#include "shell/ScreenHelpers.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ImageNode.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/TextureCache.h"
#include "shell/GameGlobals.h"
#include "shell/GoogleAnalytics.h"
#include "shell/demoClass.h"

namespace {

// Turns the screens' short requests into engine calls. The tap effect takes its scales from the
// window through screenFactors, the named sounds all go through playSFX, and both the text lookup
// and the choice of label font follow the global LanguageID. The helpers that take a parent create
// a node, place it and add it there, then return it so that the caller can go on changing it. A
// missing text or picture ends in a log line and a fallback value, which is null for createSprite
// and an empty node for the frame helpers.
constexpr float kTapMargin = 20.0f;
constexpr float kTapStep = 0.15f;

}  // namespace

// The longer window side is measured against 1136 and the shorter against 640, so a 320 x 568
// window gives (0.5, 0.5) and a 1136 x 320 one gives (1, 0.5). A square window has no shorter side
// and uses 1136 for both axes.
engine::Vec2 screenFactors() {
    const engine::Size window = engine::Engine::get().getWindowSize();
    if (window.width < window.height) return {window.width / 640.0f, window.height / 1136.0f};
    if (window.width > window.height) return {window.width / 1136.0f, window.height / 640.0f};
    return {window.width / 1136.0f, window.height / 1136.0f};
}

void announceScreen(const char* screenName) {
    GoogleAnalytics::sendScreen(screenName);
    // The false argument is what makes this call hide the popup, although its name speaks of
    // showing it.
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}

bool isTapped(const engine::Node* node, float worldX, float worldY, bool margin) {
    // The null test has to come first, since the visibility test already reads the node.
    if (node == nullptr || !node->isVisible()) return false;
    const engine::Node* parent = node->getParent();
    if (parent == nullptr) return false;
    engine::Rect box = node->getBoundingBox();
    if (margin) {
        // The origin moves back by one margin and the size grows by two, which keeps the box
        // centred: a 100 x 50 box at (200, 300) becomes 140 x 90 at (180, 280).
        box.origin.x -= kTapMargin;
        box.origin.y -= kTapMargin;
        box.size.width += 2 * kTapMargin;
        box.size.height += 2 * kTapMargin;
    }
    // The bounding box is expressed in the parent's space, so the point is converted by the
    // parent; the node's own space would apply its position and scale a second time.
    return box.containsPoint(parent->convertToNodeSpace({worldX, worldY}));
}

void TapSound() { playSFX("ui tap (common).mp3"); }

void TapEffect(engine::Node* node) { JellyEffect(node, kTapStep, 0.0f); }

void JellyEffect(engine::Node* node, float step, float delay) {
    // The factors are read once, at the call, and not again when the delay has passed. With both
    // at 1 the node goes to 1.2 x 0.9, then 0.85 x 1.0, then 1 x 1.
    const engine::Vec2 f = screenFactors();
    node->runAction(engine::Sequence::create(engine::Delay::create(delay),
                                             engine::ScaleTo::create(step, 1.2f * f.x, 0.9f * f.y),
                                             engine::ScaleTo::create(step, 0.85f * f.x, 1.0f * f.y),
                                             engine::ScaleTo::create(step, f.x, f.y)));
}

void PopupItemEffect(engine::Node* node, float step, float delay, bool sound) {
    // Set before the action starts, so that the node does not show at its old scale during the
    // delay.
    node->setScale(0.0f);
    // The scaling of zero seconds is a jump to twice the size. The sound comes after it in the
    // sequence and so falls together with the node's appearance, not with this call. Unlike
    // JellyEffect, the end scale is a plain 1 and ignores the screen factors.
    node->runAction(engine::Sequence::create(engine::Delay::create(delay), engine::ScaleTo::create(0.0f, 2.0f),
                                             engine::Callback::create([sound] {
                                                 // The flag is captured by value because this runs
                                                 // after PopupItemEffect has returned.
                                                 if (sound) PopupItemSound();
                                             }),
                                             engine::ScaleTo::create(step, 0.9f), engine::ScaleTo::create(step, 1.1f),
                                             engine::ScaleTo::create(step, 1.0f)));
}

void playSFX(const std::string& file) {
    // After the loop flag come pitch, pan and gain, in that order.
    engine::Engine::get().audio().playEffect(file, engine::Loop::No, 1.0f, 0.0f, 1.0f);
}

void SwipeBlockSound() { playSFX("block move.mp3"); }
void WrongSwipeBlockSound() { playSFX("wrong move.mp3"); }
void PopupItemSound() { playSFX("ItemZoom.mp3"); }
void PopupEntrySound() { playSFX("popup open (level complete).mp3"); }
void PopupExitSound() { playSFX("popup close (level complete).mp3"); }

std::string MultiLanguage(const std::string& key) {
    // An entry is an array with one text per language, indexed by LanguageID. With two texts,
    // index 1 gives the second, while 2 or -1 falls through to the key.
    if (const engine::PlistValue* entry = towerPositions.find(key)) {
        // A short or malformed entry is treated like a missing one rather than read past its end.
        if (const engine::PlistArray* texts = entry->asArray();
            texts != nullptr && LanguageID >= 0 && static_cast<std::size_t>(LanguageID) < texts->size()) {
            // An element that is not a string also falls through to the key. The text is returned
            // as a copy, so the caller does not depend on the dictionary afterwards.
            if (const std::string* text = (*texts)[static_cast<std::size_t>(LanguageID)].asString()) return *text;
        }
    }
    engine::Engine::get().log().write(key);
    return key;
}

engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                    bool stopNow, bool autoRemove, int z) {
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    // Tested before the parent is touched, so a failed load leaves the tree as it was.
    if (particles == nullptr) return nullptr;
    particles->setPosition(position);
    parent->addChild(particles, z);
    particles->setPositionType(engine::ParticlePositionType::Free);
    // With autoRemove the system leaves its parent once it has finished, so the returned pointer
    // must not be relied on after that unless the caller retains it.
    particles->setAutoRemoveOnFinish(autoRemove);
    if (stopNow) particles->stopSystem();
    return particles;
}

engine::Label* CreateLabel(engine::Node* parent, const std::string& text, const std::string& fontFile, float fontSize,
                           engine::Vec2 position, engine::Size dimensions, engine::Colour4B colour, int z, int tag,
                           engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment,
                           engine::LabelOverflow overflow) {
    // The text is shown as given, without a dictionary lookup, so a caller that wants a
    // translation passes the result of MultiLanguage. In languages other than 0, fontFile is
    // ignored.
    engine::Label* label = LanguageID != 0 ? engine::Label::withSystemFont(text, kLabelSystemFont, fontSize)
                                           : engine::Label::withFont(text, fontFile, fontSize);
    label->setPosition(position);
    label->setDimensions(dimensions);
    label->setTextColour(colour);
    label->setAlignment(hAlignment, vAlignment);
    label->setOverflow(overflow);
    parent->addChild(label, z, tag);
    return label;
}

engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, float x, float y) {
    return createSprite(parent, name, x, y, 0);
}

engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, float x, float y, int z) {
    engine::Engine& engine = engine::Engine::get();
    // An image file takes precedence over an atlas frame of the same name; the frame is tried just
    // when hasImage says no.
    engine::ImageNode* image = engine.textureCache().hasImage(name) ? engine::ImageNode::create(name)
                                                                    : engine::ImageNode::fromFrame(name);
    // Covers both ways of making the node, so a null from either is logged and returned. Callers
    // must test the result, which addFrameImage spares them.
    if (image == nullptr) {
        engine.log().writef("createSprite: no image file or frame named %s", name.c_str());
        return nullptr;
    }
    image->setPosition(x, y);
    parent->addChild(image, z);
    return image;
}

engine::ImageNode* createFrameImage(const std::string& name) {
    if (engine::ImageNode* image = engine::ImageNode::fromFrame(name)) return image;
    engine::Engine::get().log().writef("no frame named %s", name.c_str());
    // The empty node can still be placed, added to a parent and run actions, which is why callers
    // go on without a null test.
    return engine::ImageNode::create();
}

engine::ImageNode* addFrameImage(engine::Node* parent, const std::string& name, float x, float y, int z) {
    engine::ImageNode* image = createFrameImage(name);
    image->setPosition(x, y);
    parent->addChild(image, z);
    return image;
}
