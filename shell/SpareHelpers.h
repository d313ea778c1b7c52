// The second set of shell helpers: one-line sounds, tool entry and exit moves, scale effects,
// particle bursts, image nodes, bounding-box points, the banner strip, the wrong-tap shake and the
// star that flies to a sign. No screen calls them; they are kept for screens that will.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class ImageNode;
class Node;
class ParticleSystem;
class Texture;
}  // namespace engine

// One-shot sounds: each plays its file once at pitch 1, pan 0 and gain 1. -----------------------------
void TapButtonSound();
void SoundPanelNextPrevious();
void SoundMainPanelTap();
void SoundSubPanelTap();
void CommonTapSound();
void PanelEntrySound();
void PanelExitSound();
void ToolEntrySound();
void ToolExitSound();
void PopupSubEntrySFX();
/// "popup entry effect.mp3", played as a sound effect (not as music).
void EntryMusic();
void PopupActivityCompleteSFX();
void PopupActivityOpenSFX();
void CharacterTapSFX();
void CharacterGiveStarSFX();
void CharacterThinkingPopupSFX();
void CharacterWriteNotesSFX();
void ToolCollectSFX();
void ToolGotoPanelSFX();
void ToolSetinPanelSFX();
void ToolDeleteSFX();
void CommonToolTapSFX();
void CommonPutSFX();
void CashCounterCollectTapSFX();
void StarCollectSFX();
void ProgressHeartRemoveSFX();
void ProgressHeartFillSFX();
/// One of "tap sparkle 1.mp3" to "tap sparkle 4.mp3", chosen by the system random function.
void PlayParticleSound();

/// Plays the file, then answers its length in seconds as the host reports it (0 when it cannot).
float playSFXX(const std::string& file);
/// The running scene's sound holder (tag 987987987), made at z 10 when the scene has none; null
/// with no running scene or when that tag belongs to a node that is not an image node.
engine::ImageNode* getSoundSprite();
/// Kept for callers; answers 0 and does nothing.
float PlayVocal(float delay, const std::string& file, bool flag);
/// Kept for callers; does nothing.
void StopVocal(int id);
/// Kept for callers; does nothing.
void playSFXContinue(const std::string& file, engine::Node* node);
/// Kept for callers; does nothing.
void Appriciation();

// Moves and scale effects; times in seconds, points in the node's parent's space. ----------------------
/// Stops the node's actions, waits `delay`, plays ToolEntrySound when `withSound`, then moves to
/// `target` over 0.3 s with back-in-out easing.
void ToolEntry(float delay, engine::Node* node, engine::Vec2 target, bool withSound);
/// ToolEntry with ToolExitSound.
void ToolExit(float delay, engine::Node* node, engine::Vec2 target, bool withSound);
/// Like ToolEntry with the sound, but keeps the node's other actions.
void ToolEntryWithSound(float delay, engine::Node* node, engine::Vec2 target);
/// Waits `delay`, plays PopupEntrySound, scales to 1 over 0.5 s with bounce-in-out easing.
void ToolEntryWithScale(float delay, engine::Node* node);
/// Waits `delay`, plays PopupExitSound, scales to 0 over 0.5 s with bounce-in-out easing.
void ToolExitWithScale(float delay, engine::Node* node);
/// Forever: to scale 1.1 over 0.3 s and back to 1 over 0.2 s, the pair eased bounce-in-out.
void ContinuesScaleInOut(engine::Node* node);
/// Plays "wrong put.mp3" and shakes the node 5 units left and back `times` times, 0.1 s each.
void Wrong_Tap(engine::Node* node, int times);
/// After `delay`, a star flies from `from` to `to` (parent space) and the sign pops in at its
/// former horizontal scale, with particles and sounds; the star is made at `z`.
void AddRightSignWithParticle(engine::Node* parent, float delay, engine::Vec2 from, engine::Vec2 to,
                              engine::Node* sign, int z);
/// A black strip at alpha 150, window-wide and 160 high, at the parent's origin and z 100000.
void ShowBlackAdsBanner(engine::Node* parent);

// Particle bursts; each answers the system it added (null, adding nothing, when the definition cannot
// be loaded). -------------------------------------------------------------------------------------------
/// "ToolApplyParticle.plist" at z 1000, removed when finished; "ToolApplyParticle.mp3" with `withSound`.
engine::ParticleSystem* AddParticle(engine::Node* parent, engine::Vec2 point, bool withSound);
/// The burst above after `delay` seconds, with the node as parent.
void AddParticleWithDelay(engine::Node* node, engine::Vec2 point, float delay, bool withSound);
/// Plays PopupActivityCompleteSFX, then adds the system at tag 555 with grouped particles, removed
/// when finished as `autoRemove` says, at local z `z` (10 when `z` is -10).
engine::ParticleSystem* AddParticle(const std::string& file, engine::Node* parent, engine::Vec2 point, int z,
                                    bool autoRemove);
/// The form above without the sound, at tag 8998898.
engine::ParticleSystem* AddParticle2(const std::string& file, engine::Node* parent, engine::Vec2 point, int z,
                                     bool autoRemove);
/// "ViewCmplt_StarParticle.plist" at (384, 0), z 100, removed when finished, with its sound.
engine::ParticleSystem* AddPhaseCompletedParticle(engine::Node* parent);

// Image nodes, added to the parent; null, adding nothing, when the picture cannot be found. -------------
/// From the image file, at the point; local z `z` unless it is -64 (then 0).
engine::ImageNode* createSprite(const std::string& file, engine::Vec2 point, engine::Node* parent, int z);
/// The whole texture at (x, y), local z `z`.
engine::ImageNode* createSprite(engine::Node* parent, engine::Texture* texture, float x, float y, int z);
/// From the image file, at the point.
engine::ImageNode* createSprite(engine::Node* parent, const std::string& file, engine::Vec2 point);
/// From the image file of that name when one exists, else from the sprite frame; at the point, z `z`
/// (the shared helpers' form with separate coordinates).
engine::ImageNode* createSprite(engine::Node* parent, const std::string& name, engine::Vec2 point, int z);

// Points of a node's bounding box, in its parent's space. ------------------------------------------------
engine::Vec2 getMinPoint(const engine::Node* node);
engine::Vec2 getMaxPoint(const engine::Node* node);
engine::Vec2 getMidPoint(const engine::Node* node);
/// The node's position in world space; (100000, 100000) for no node.
engine::Vec2 getCenterPoint(const engine::Node* node);
