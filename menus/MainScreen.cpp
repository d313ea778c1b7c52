// The home screen's scene and set-up.
#include "menus/MainScreen.h"

#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "shell/AnalyticsScreenNames.h"
#include "shell/GoogleAnalytics.h"
#include "shell/ScreenHelpers.h"
#include "shell/demoClass.h"

engine::Scene* MainScreen::createScene() { return sceneWith<MainScreen>(); }

MainScreen* MainScreen::create() { return engine::make<MainScreen>(); }

bool MainScreen::init() {
    if (!engine::Layer::init()) return false;
    GoogleAnalytics::sendScreen(AnalyticsScreen::MainScreen);
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
    // A popup that left by rebuilding the home screen switched all input off; building it turns
    // input back on.
    engine::Engine::get().eventDispatcher().setEnabled(true);
    return true;
}
