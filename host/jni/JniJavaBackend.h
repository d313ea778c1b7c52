// The Java backend for a real JVM: every lookup and call goes through JNI on the calling thread.
#pragma once

#include <jni.h>

#include <string>

#include "engine/JavaMethods.h"

namespace host {

/// Calls static Java methods through JNI. Each call finds the class and method afresh and frees every
/// local reference it made; a Java failure left pending by a lookup or a call is cleared.
class JniJavaBackend final : public engine::JavaBackend {
public:
    /// The VM must outlive the backend (it lives for the process once it has loaded the library).
    explicit JniJavaBackend(JavaVM* vm) : vm_(vm) {}

    engine::JavaLookup lookUp(const engine::JavaMethodRef& method) override;
    void callVoid(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) override;
    float callFloat(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) override;

private:
    /// The calling thread's environment, attaching the thread when it is not yet attached.
    JNIEnv* env() const;

    JavaVM* vm_;
};

/// Converts UTF-8 to UTF-16, each malformed sequence becoming U+FFFD (JNI's own UTF-8 is not UTF-8).
std::u16string utf8ToUtf16(const std::string& text);

/// Reads a Java string as UTF-8 text; a null reference reads as empty.
std::string javaStringToUtf8(JNIEnv* env, jstring text);

}  // namespace host
