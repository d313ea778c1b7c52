// Registration of the application with the engine.
#include "engine/Application.h"

#include "engine/Engine.h"

namespace engine {

Application::Application() { Engine::get().setApplication(this); }

Application::~Application() { Engine::forgetApplication(this); }

}  // namespace engine
