// A stand-in for the Java side that runs in-process: it knows a set of classes and static methods,
// records every call made to them, and lets a test or the runner call native methods back.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/JavaMethods.h"

namespace host {

/// One call that reached the recording host, with its arguments in signature order.
struct JavaCall {
    engine::JavaMethodRef method;
    std::vector<engine::JavaArg> args;

    bool operator==(const JavaCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const JavaCall& call);

/// The recording backend. Lookups succeed only for declared classes and methods, and a method is
/// found only under the exact signature it was declared with, as in a real JVM.
class RecordingJavaHost final : public engine::JavaBackend {
public:
    /// Answer of a float method, computed from the call's arguments.
    using FloatAnswer = std::function<float(std::span<const engine::JavaArg>)>;
    /// A native method as the game exports it; receives the Java side's arguments.
    using NativeMethod = std::function<void(std::span<const engine::JavaArg>)>;

    /// Declares a class without methods; a lookup in it then reports a missing method.
    void declareClass(const std::string& classPath);
    /// Declares a static method, and its class when that is new.
    void declareMethod(const engine::JavaMethodRef& method);
    /// Removes every method of that name from the class; the class stays.
    void leaveOutMethod(const std::string& classPath, const std::string& name);
    /// Removes the class and all its methods.
    void leaveOutClass(const std::string& classPath);
    /// Sets what a float method answers; it answers 0 until then.
    void setFloatAnswer(const std::string& classPath, const std::string& name, FloatAnswer answer);

    /// Every call so far, oldest first.
    const std::vector<JavaCall>& calls() const { return calls_; }
    /// Only the calls to one method name, oldest first.
    std::vector<JavaCall> callsTo(const std::string& name) const;
    /// Forgets the calls recorded so far.
    void clearCalls() { calls_.clear(); }
    /// Told of each call as it is recorded (the runner prints them); an empty function removes it.
    void setCallListener(std::function<void(const JavaCall&)> listener) { listener_ = std::move(listener); }

    /// Binds a native method under its class path and name, as a JVM binds an exported symbol.
    void bindNative(const std::string& classPath, const std::string& name, NativeMethod method);
    /// Calls a native method as the Java side would. False when nothing is bound under that name.
    bool callNative(const std::string& classPath, const std::string& name,
                    std::initializer_list<engine::JavaArg> args = {});

    engine::JavaLookup lookUp(const engine::JavaMethodRef& method) override;
    void callVoid(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) override;
    float callFloat(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) override;

private:
    using Key = std::pair<std::string, std::string>;  // class path, method name

    void record(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args);

    std::map<std::string, std::set<std::pair<std::string, std::string>>> classes_;  // name, signature
    std::map<Key, FloatAnswer> floatAnswers_;
    std::map<Key, NativeMethod> natives_;
    std::vector<JavaCall> calls_;
    std::function<void(const JavaCall&)> listener_;
};

}  // namespace host
