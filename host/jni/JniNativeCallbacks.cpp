// The bridge class's native methods, exported under the JNI names of its class path
// org/marbelquist/game/AndroidJNI; each forwards to the game, on whatever thread the host calls it (the
// game hands the effect to the engine's thread).
#include <jni.h>

#include "host/jni/JniJavaBackend.h"
#include "shell/AndroidJNI.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_getReward(JNIEnv*, jclass) {
    AndroidJNI::getReward();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_videoFailCallback(JNIEnv*, jclass) {
    AndroidJNI::videoFailCallback();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_InternetTrueCallback(JNIEnv*, jclass) {
    AndroidJNI::InternetTrueCallback();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_InternetFalseCallback(JNIEnv*, jclass) {
    AndroidJNI::InternetFalseCallback();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_SignInSuccessfully(JNIEnv*, jclass) {
    AndroidJNI::SignInSuccessfully();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_SignOutSuccessfully(JNIEnv*, jclass) {
    AndroidJNI::SignOutSuccessfully();
}

JNIEXPORT void JNICALL Java_org_marbelquist_game_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring pixels) {
    // The Java string and this thread's env are valid only during this call: read it into our own text.
    AndroidJNI::ScaleMyView(host::javaStringToUtf8(env, pixels));
}

}  // extern "C"
