// The app-init entry. Creating the application object belongs here once it exists.
#include "shell/AppInit.h"

void appInit(void* /*hostEnvironment*/) {}
