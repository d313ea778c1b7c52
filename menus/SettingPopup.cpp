// The popup's set-up.
#include "menus/SettingPopup.h"

#include "engine/Scene.h"
#include "shell/ScreenHelpers.h"

engine::Scene* SettingPopup::createScene() { return sceneWith<SettingPopup>(); }

SettingPopup* SettingPopup::create() { return engine::make<SettingPopup>(); }

bool SettingPopup::init() { return engine::Layer::init(); }
