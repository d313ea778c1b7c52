// What the library keeps from the JVM that loaded it.
#pragma once

#include <jni.h>

#include <memory>

#include "host/jni/JniJavaBackend.h"

namespace host {

/// The VM that loaded the library; null before its load hook ran.
JavaVM* loadedJavaVm();

/// The JNI backend made by the load hook for that VM; null before.
std::shared_ptr<JniJavaBackend> loadedJniBackend();

}  // namespace host
