// The app-init entry: the first game code to run when the host loads the library.
#pragma once

/// Called once by the library's load hook, before any surface exists; hostEnvironment is the host's
/// environment pointer for the loading thread (a JNI environment under a JVM).
void appInit(void* hostEnvironment);
