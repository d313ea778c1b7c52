// The level-layout holder layer.
#include "shell/GameConfig.h"

#include "engine/Scene.h"

engine::Scene* GameConfig::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameConfig* layer = create()) scene->addChild(layer);
    return scene;
}

GameConfig* GameConfig::create() { return engine::make<GameConfig>(); }

GameConfig::~GameConfig() = default;

bool GameConfig::init() { return Layer::init(); }

void GameConfig::InitDesign(int /*width*/, int /*height*/) {}
