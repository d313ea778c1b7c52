// The HUD's scene, set-up and operations.
#include "board/GameSetting.h"

#include "engine/Scene.h"
#include "engine/Touch.h"
#include "shell/ScreenHelpers.h"

engine::Scene* GameSetting::createScene() { return sceneWith<GameSetting>(); }

GameSetting* GameSetting::create() { return engine::make<GameSetting>(); }

bool GameSetting::init() { return engine::Layer::init(); }

bool GameSetting::onTouchesBegan(const engine::Touch&) { return true; }

void GameSetting::onTouchesMoved(const engine::Touch&) {}

void GameSetting::onTouchesEnded(const engine::Touch&) {}

void GameSetting::PauseGame() {}

void GameSetting::ResumeGame() {}

void GameSetting::setLevel(int32_t) {}

void GameSetting::setBest(int32_t) {}

void GameSetting::setTarget(int32_t) {}

void GameSetting::addMoves(bool) {}

int32_t GameSetting::getMoves() const { return 0; }

void GameSetting::RefreshUndoButton() {}

engine::Vec2 GameSetting::getDiamondPosition() const { return {}; }

void GameSetting::addDiamondEffect() {}

void GameSetting::ShowTapHintHand(engine::Vec2, float, float) {}

void GameSetting::HideHint() {}

void GameSetting::addAppreciation() {}

void GameSetting::addFireParticle() {}

void GameSetting::RefreshPowerLabel() {}

void GameSetting::EnableTouch() {}

void GameSetting::DisableTouch() {}

void GameSetting::EnabledKeyBack() {}

void GameSetting::DisableKeyBack() {}
