// The recording Java host: declared classes, a call record and natives bound by name.
#include "host/RecordingJavaHost.h"

#include <algorithm>
#include <iterator>

namespace host {

// Plays the Java side from in-memory tables: declared methods answer lookups, and float answers
// and natives are found by class path and name. Void and float calls share one recording step,
// which stores the call and then tells the listener. Neither checks that the method was declared,
// so a caller who cares must look it up first. Signatures count in lookups only: overloads of one
// name share one float answer and one native.
std::ostream& operator<<(std::ostream& out, const JavaCall& call) {
    out << call.method.classPath << '.' << call.method.name << '(';
    for (size_t i = 0; i < call.args.size(); ++i) {
        out << (i ? ", " : "") << engine::formatJavaArg(call.args[i]);
    }
    return out << ')';
}

// Indexing creates an empty entry for a new class and leaves the methods of a known one alone.
void RecordingJavaHost::declareClass(const std::string& classPath) { classes_[classPath]; }

void RecordingJavaHost::declareMethod(const engine::JavaMethodRef& method) {
    // A set of name and signature pairs: overloads stay apart, and declaring the same method twice
    // changes nothing.
    classes_[method.classPath].emplace(method.name, method.signature);
}

void RecordingJavaHost::leaveOutMethod(const std::string& classPath, const std::string& name) {
    const auto cls = classes_.find(classPath);
    if (cls == classes_.end()) {
        return;
    }
    // Compares the name alone, so all overloads go. The class entry stays even when empty, which
    // makes later lookups report a missing method, not a missing class.
    std::erase_if(cls->second, [&](const auto& entry) { return entry.first == name; });
}

// Float answers and natives set for the class live in other maps and stay in place.
void RecordingJavaHost::leaveOutClass(const std::string& classPath) { classes_.erase(classPath); }

void RecordingJavaHost::setFloatAnswer(const std::string& classPath, const std::string& name,
                                       FloatAnswer answer) {
    floatAnswers_[{classPath, name}] = std::move(answer);
}

std::vector<JavaCall> RecordingJavaHost::callsTo(const std::string& name) const {
    std::vector<JavaCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [&](const JavaCall& call) { return call.method.name == name; });
    return found;
}

void RecordingJavaHost::bindNative(const std::string& classPath, const std::string& name,
                                   NativeMethod method) {
    natives_[{classPath, name}] = std::move(method);
}

bool RecordingJavaHost::callNative(const std::string& classPath, const std::string& name,
                                   std::initializer_list<engine::JavaArg> args) {
    const auto native = natives_.find({classPath, name});
    if (native == natives_.end()) {
        return false;
    }
    // A copy, so a native that rebinds natives while it runs keeps a live target.
    const NativeMethod method = native->second;
    // The span views the caller's initializer list, which lives only until this call returns; a
    // native that needs the arguments later must copy them.
    method(std::span<const engine::JavaArg>(args.begin(), args.size()));
    return true;
}

engine::JavaLookup RecordingJavaHost::lookUp(const engine::JavaMethodRef& method) {
    const auto cls = classes_.find(method.classPath);
    if (cls == classes_.end()) {
        return engine::JavaLookup::MissingClass;
    }
    return cls->second.contains({method.name, method.signature}) ? engine::JavaLookup::Found
                                                                 : engine::JavaLookup::MissingMethod;
}

void RecordingJavaHost::record(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) {
    // The arguments are copied because the span is only a view of the caller's storage.
    calls_.push_back(JavaCall{method, std::vector<engine::JavaArg>(args.begin(), args.end())});
    if (listener_) {
        // A copy: the listener may add calls of its own.
        const JavaCall call = calls_.back();
        listener_(call);
    }
}

void RecordingJavaHost::callVoid(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) {
    record(method, args);
}

float RecordingJavaHost::callFloat(const engine::JavaMethodRef& method, std::span<const engine::JavaArg> args) {
    record(method, args);
    // Looked up after recording, so an answer that the listener sets during this call already
    // applies to it.
    const auto answer = floatAnswers_.find({method.classPath, method.name});
    return answer == floatAnswers_.end() ? 0.0f : answer->second(args);
}

}  // namespace host
