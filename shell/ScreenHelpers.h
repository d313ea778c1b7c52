// The small jobs every screen repeats: hit tests, tap feedback, one-shot sounds, pop-ins, particle
// effects and the translation of display texts.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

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
