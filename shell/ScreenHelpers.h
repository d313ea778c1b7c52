// The small jobs every screen repeats: hit tests, tap feedback, one-shot sounds, pop-ins, particle
// effects and the translation of display texts.
#pragma once

#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace engine {
class ImageNode;
class Node;
class ParticleSystem;
}  // namespace engine

/// The window size over the 640 x 1136 design size (over 1136 x 640 for a landscape window), per
/// axis; both 1 once the design size is set.
engine::Vec2 screenFactors();

/// What a screen's set-up does first: reports `screenName` to analytics, then hides the host's
/// cross-promotion popup and its more-button.
void announceScreen(const char* screenName);

/// Whether a world-space point lies in the node's bounding box (edges included), taken in its
/// parent's space and grown by 20 units on every side with `margin`. A null node, a node whose own
/// visible flag is off and a node without a parent are misses; ancestors' visibility is not asked.
bool isTapped(const engine::Node* node, float worldX, float worldY, bool margin);

/// The click of a button hit.
void TapSound();
/// The squash of a tapped node: JellyEffect with 0.15 s steps and no delay (0.45 s in all).
void TapEffect(engine::Node* node);
/// After `delay` seconds, three scalings of `step` seconds each, to absolute scales: the node always
/// ends at the screen factors (1, 1), whatever its scale before.
void JellyEffect(engine::Node* node, float step, float delay);
/// Hides the node (scale 0) at once; after `delay` seconds it shows at twice its size, with
/// PopupItemSound when `sound`, and settles at scale 1 over three steps of `step` seconds.
void PopupItemEffect(engine::Node* node, float step, float delay, bool sound);

/// Plays a sound effect once at pitch 1, pan 0, gain 1. The effects volume silences it, nothing else.
void playSFX(const std::string& file);
/// A swap of two blocks.
void SwipeBlockSound();
/// A block that cannot slide the way it was dragged.
void WrongSwipeBlockSound();
/// A popup item popping in.
void PopupItemSound();
/// A popup opening.
void PopupEntrySound();
/// A popup closing.
void PopupExitSound();

/// The key's text in the language LanguageID. A key the dictionary lacks (case counts), or an entry
/// with no text at that index, gives the key itself and one engine log line holding just the key.
std::string MultiLanguage(const std::string& key);

/// A particle system from a definition file, placed at `position` in the parent's space and added
/// at `z`, with free particles; stopped at once with `stopNow` (it emits nothing until reset), and
/// leaving its parent by itself after its last particle with `autoRemove`. Null, with nothing added,
/// when the file cannot be loaded (the engine logs why).
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                    bool stopNow, bool autoRemove, int z);

/// The system font that labels use in every language but language 0.
inline constexpr const char* kLabelSystemFont = "Arial Rounded MT Bold";

/// A label added to `parent` at `z` with `tag`: in the TTF font `fontFile` when LanguageID is 0, else
/// in the system font kLabelSystemFont at the same size. Dimensions 0 x 0 size it to its text.
engine::Label* CreateLabel(engine::Node* parent, const std::string& text, const std::string& fontFile, float fontSize,
                           engine::Vec2 position, engine::Size dimensions, engine::Colour4B colour, int z, int tag,
                           engine::TextHAlignment hAlignment, engine::TextVAlignment vAlignment,
                           engine::LabelOverflow overflow);

/// An image node of the image file `name` when one can be loaded, else of the atlas frame `name`,
/// placed at (x, y) and added to `parent` at z-order 0. Null, with one engine log line and nothing
/// added, when there is neither.
engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, float x, float y);
/// The same, added at z-order `z`.
engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, float x, float y, int z);

/// The atlas frame `name` as a new image node; an empty image node, with one engine log line, when
/// there is no such frame, so that a screen's animation runs all the same.
engine::ImageNode* createFrameImage(const std::string& name);
/// createFrameImage(name) placed at (x, y) and added to `parent` at `z`; never null, so a screen
/// builds whole when a frame is missing.
engine::ImageNode* addFrameImage(engine::Node* parent, const std::string& name, float x, float y, int z = 0);

/// A new scene holding, as its only child, a new `Screen` made by its factory (an empty scene when
/// the screen's set-up fails); owned by the release pool and not yet running. Each screen's
/// createScene is this.
template <class Screen>
engine::Scene* sceneWith() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* screen = Screen::create()) scene->addChild(screen);
    return scene;
}
