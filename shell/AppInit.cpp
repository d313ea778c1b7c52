// The app-init entry: makes the one application object and keeps it for the process.
#include "shell/AppInit.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/SystemLog.h"
#include "shell/GameApp.h"
#include "shell/GameGlobals.h"

void appInit(void* /*hostEnvironment*/) {
    engine::Engine::get().systemLog().write(engine::LogPriority::Debug, "main", "appInit");
    // Constructing registers it with the engine; an earlier object, were there one, goes now.
    theGameApp = std::make_unique<GameApp>();
}
