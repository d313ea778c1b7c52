// The popup's set-up.
#include "menus/MultiLanguagePopup.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* MultiLanguagePopup::createScene() { return sceneWith<MultiLanguagePopup>(); }

MultiLanguagePopup* MultiLanguagePopup::create() { return engine::make<MultiLanguagePopup>(); }

bool MultiLanguagePopup::init() { return engine::Layer::init(); }
