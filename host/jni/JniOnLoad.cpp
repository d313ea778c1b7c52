// The library's load hook: keeps the VM, gives the engine a JNI backend and its settings store, and
// runs the game's app-init entry.
#include <jni.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/JavaMethods.h"
#include "engine/SettingsStore.h"
#include "host/jni/JniHost.h"
#include "shell/AppInit.h"

namespace host {

namespace {
// The one VM of the process and its backend: the load hook runs once, before any other entry.
JavaVM* gVm = nullptr;
std::shared_ptr<JniJavaBackend> gBackend;
}  // namespace

JavaVM* loadedJavaVm() { return gVm; }

std::shared_ptr<JniJavaBackend> loadedJniBackend() { return gBackend; }

}  // namespace host

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    host::gVm = vm;
    host::gBackend = std::make_shared<host::JniJavaBackend>(vm);
    engine::Engine& engine = engine::Engine::get();
    engine.javaMethods().setBackend(host::gBackend);
    // The host gives no store folder of its own: the environment's setting or the per-user default.
    engine.settings().open(
        engine::resolveSettingsFolder("", [](const char* name) { return std::getenv(name); }));
    appInit(env);
    return JNI_VERSION_1_6;
}
