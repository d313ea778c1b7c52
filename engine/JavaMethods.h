// The engine's way to reach static Java methods: look one up by class path, name and JNI signature,
// then call it through whichever Java backend is installed (the recording host or real JNI).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// One argument of a static Java call: a UTF-8 text (sent as a Java string), an int or a boolean.
using JavaArg = std::variant<std::string, int32_t, bool>;

/// An argument as a Java call would show it: text quoted, booleans as true/false.
std::string formatJavaArg(const JavaArg& arg);

/// Names one static Java method. The class path uses slashes ("org/example/Main").
struct JavaMethodRef {
    std::string classPath;
    std::string name;
    std::string signature;  ///< JNI form, e.g. "(Ljava/lang/String;I)V"

    bool operator==(const JavaMethodRef&) const = default;
};

std::ostream& operator<<(std::ostream& out, const JavaMethodRef& method);

/// The Java types a signature may carry; anything else is refused before reaching a backend.
enum class JavaType { Void, Boolean, Int, Float, String };

/// A signature taken apart: parameter types in order and the return type.
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    /// Parses a JNI method signature; none when it is malformed or uses a type not listed above.
    static std::optional<JavaSignature> parse(const std::string& text);
};

/// What looking a static method up found.
enum class JavaLookup { Found, MissingClass, MissingMethod };

/// The Java side as the engine sees it. A backend never sees a call whose arguments do not match the
/// signature, nor a call to a method its lookUp did not report as Found.
class JavaBackend {
public:
    virtual ~JavaBackend() = default;

    /// Looks the class and its static method up. Leaves no pending Java failure behind.
    virtual JavaLookup lookUp(const JavaMethodRef& method) = 0;
    /// Calls a static method returning void.
    virtual void callVoid(const JavaMethodRef& method, std::span<const JavaArg> args) = 0;
    /// Calls a static method returning float.
    virtual float callFloat(const JavaMethodRef& method, std::span<const JavaArg> args) = 0;
};

/// The facility game code calls Java through. Without a backend every class counts as missing.
class JavaMethods {
public:
    /// Receives the facility's own diagnostics, one line per call.
    using LogSink = std::function<void(const std::string&)>;

    /// Installs the backend (shared with whoever reads its records); null removes it.
    void setBackend(std::shared_ptr<JavaBackend> backend);
    JavaBackend* backend() const { return backend_.get(); }
    /// Where lookup failures are reported; the engine connects its log here.
    void setLogSink(LogSink sink);

    /// Calls a static void method. False, with one log line, when the class or method is missing or
    /// the arguments do not match the signature; nothing is called then.
    bool callStaticVoid(const JavaMethodRef& method, std::initializer_list<JavaArg> args = {});
    /// Calls a static float method; none, with one log line, in the same cases.
    std::optional<float> callStaticFloat(const JavaMethodRef& method,
                                         std::initializer_list<JavaArg> args = {});

private:
    bool prepare(const JavaMethodRef& method, std::span<const JavaArg> args, JavaType result);
    void log(const std::string& line) const;

    std::shared_ptr<JavaBackend> backend_;
    LogSink logSink_;
};

}  // namespace engine
