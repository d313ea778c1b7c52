// JNI lookups and calls, with the reference and failure hygiene a long-running VM needs.
#include "host/jni/JniJavaBackend.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

namespace {

// Frees a local reference at scope end, so a loop of calls never fills the local frame.
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    // Emptying the source leaves a single owner; otherwise the reference would be deleted twice
    // when a vector of these grows.
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(other.ref_) { other.ref_ = nullptr; }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        // Null is allowed, as after a failed lookup or a move, and then there is nothing to free.
        if (ref_) {
            env_->DeleteLocalRef(ref_);
        }
    }
    jobject get() const { return ref_; }

private:
    JNIEnv* env_;
    jobject ref_;
};

// True when a Java failure was pending; it is cleared either way.
bool clearPendingFailure(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    // Most JNI functions must not be called while an exception is pending, so each failing step
    // here clears it before going on.
    env->ExceptionClear();
    return true;
}

// The class reference travels with the method ID because the ID is valid only while the class
// stays loaded.
struct Resolved {
    LocalRef cls;
    jmethodID id;
};

// Looks the method up afresh on each call and sets `why` on every path. A failed FindClass or
// GetStaticMethodID leaves a Java exception pending, which is cleared before returning.
std::optional<Resolved> resolve(JNIEnv* env, const engine::JavaMethodRef& method, engine::JavaLookup& why) {
    LocalRef cls(env, env->FindClass(method.classPath.c_str()));
    if (!cls.get()) {
        clearPendingFailure(env);
        why = engine::JavaLookup::MissingClass;
        return std::nullopt;
    }
    jmethodID id = env->GetStaticMethodID(static_cast<jclass>(cls.get()), method.name.c_str(),
                                          method.signature.c_str());
    if (!id) {
        clearPendingFailure(env);
        why = engine::JavaLookup::MissingMethod;
        return std::nullopt;
    }
    why = engine::JavaLookup::Found;
    // Moved, so that the local `cls` does not free the reference on the way out.
    return Resolved{std::move(cls), id};
}

// Turns the arguments into JNI values; the strings stay referenced by `strings` until the call ends.
// None when a string could not be made (the VM is out of memory; the failure is cleared).
std::optional<std::vector<jvalue>> toJValues(JNIEnv* env, std::span<const engine::JavaArg> args,
                                             std::vector<LocalRef>& strings) {
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            // Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes NUL
            // and characters above U+FFFF differently. Passing the length also keeps embedded
            // NULs.
            const std::u16string wide = utf8ToUtf16(*text);
            jstring str = env->NewString(reinterpret_cast<const jchar*>(wide.data()),
                                         static_cast<jsize>(wide.size()));
            if (!str) {
                clearPendingFailure(env);
                return std::nullopt;
            }
            // The jvalue holds a bare reference, so the caller's vector owns it and must outlive
            // the Java call.
            strings.emplace_back(env, str);
            values[i].l = str;
        } else if (const auto* flag = std::get_if<bool>(&args[i])) {
            values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            // What is neither text nor flag must be an int32_t; std::get throws for any other
            // type.
            values[i].i = std::get<int32_t>(args[i]);
        }
    }
    return values;
}

}  // namespace

// A JNIEnv belongs to one thread, so it is fetched for each operation and not stored. A detached
// thread is attached first; if GetEnv fails in another way the result stays null, which the
// callers check.
JNIEnv* JniJavaBackend::env() const {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
        vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    }
    return env;
}

engine::JavaLookup JniJavaBackend::lookUp(const engine::JavaMethodRef& method) {
    // This is also the answer when the thread has no environment.
    engine::JavaLookup why = engine::JavaLookup::MissingClass;
    if (JNIEnv* e = env()) {
        resolve(e, method, why);
    }
    return why;
}

void JniJavaBackend::callVoid(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) {
    JNIEnv* e = env();
    engine::JavaLookup why{};
    // Without an environment, `resolve` is never reached. A missing method ends the call silently;
    // the reason is available through `lookUp`.
    auto target = e ? resolve(e, method, why) : std::nullopt;
    if (!target) {
        return;
    }
    // Declared outside the conversion so that the string references last until the Java call has
    // returned.
    std::vector<LocalRef> strings;
    const auto values = toJValues(e, args, strings);
    if (!values) {
        return;
    }
    e->CallStaticVoidMethodA(static_cast<jclass>(target->cls.get()), target->id, values->data());
    // A Java exception must not stay pending into the engine's next JNI call.
    clearPendingFailure(e);
}

float JniJavaBackend::callFloat(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) {
    JNIEnv* e = env();
    engine::JavaLookup why{};
    auto target = e ? resolve(e, method, why) : std::nullopt;
    if (!target) {
        return 0.0f;
    }
    std::vector<LocalRef> strings;
    const auto values = toJValues(e, args, strings);
    if (!values) {
        return 0.0f;
    }
    const jfloat result =
        e->CallStaticFloatMethodA(static_cast<jclass>(target->cls.get()), target->id, values->data());
    // After a Java exception the returned value means nothing, so 0 is given instead.
    return clearPendingFailure(e) ? 0.0f : result;
}

// Replaces each malformed stretch with one U+FFFD and never fails. Unlike `codePointsOf`, it skips
// a bad lead together with the continuation bytes it took: E2 82 41 gives one U+FFFD and then "A".
std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // The byte count is enough: no sequence yields more UTF-16 units than it has bytes, and four
    // bytes yield two.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        uint32_t cp = 0;
        size_t len = 0;
        uint32_t min = 0;
        if (lead < 0x80) {
            cp = lead; len = 1; min = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu; len = 2; min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu; len = 3; min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            cp = lead & 0x07u; len = 4; min = 0x10000;
        }
        // `got` counts the bytes accepted so far, the lead included; it is 0 when the lead itself
        // is invalid, which keeps the loop from running.
        size_t got = len ? 1 : 0;
        while (got > 0 && got < len && i + got < n && (s[i + got] & 0xC0) == 0x80) {
            cp = (cp << 6) | (s[i + got] & 0x3Fu);
            ++got;
        }
        // Refuses, in order, a bad lead, a sequence cut short, an overlong form, a value past
        // Unicode's end and a surrogate.
        if (len == 0 || got < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            i += got ? got : 1;  // skip the bad lead and the continuation bytes it took
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the 20 bits left into a surrogate pair: U+1F697 becomes 0xF697, whose upper
            // part 0x3D gives D83D and lower part 0x297 gives DE97.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// A null string and a failed read both give an empty text, so callers cannot tell them from an
// empty Java string.
std::string javaStringToUtf8(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearPendingFailure(env);
        return {};
    }
    // Copied before the release, after which the VM's buffer must not be read.
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace host
