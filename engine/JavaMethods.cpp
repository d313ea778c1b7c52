// Signature checks and lookup reporting shared by every Java backend.
#include "engine/JavaMethods.h"

#include <utility>

namespace engine {

// Checks calls to static Java methods before they reach the backend. Both callStaticVoid() and
// callStaticFloat() first run prepare(), which parses the signature, compares it with the
// arguments and the wanted result, and then asks the backend to look the method up. A refusal is
// logged and comes back as false or as no value. The formatting functions turn arguments and
// method references into readable text.
std::string formatJavaArg(const JavaArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
        return '"' + *text + '"';
    }
    if (const auto* flag = std::get_if<bool>(&arg)) {
        return *flag ? "true" : "false";
    }
    return std::to_string(std::get<int32_t>(arg));
}

std::ostream& operator<<(std::ostream& out, const JavaMethodRef& method) {
    return out << method.classPath << '.' << method.name << method.signature;
}

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at pos and moves past it; none for a type the facility does not carry.
std::optional<JavaType> readType(const std::string& text, size_t& pos) {
    // Reached when the text stops right after the closing bracket, as in "(I)".
    if (pos >= text.size()) {
        return std::nullopt;
    }
    switch (text[pos]) {
    case 'V': ++pos; return JavaType::Void;
    case 'Z': ++pos; return JavaType::Boolean;
    case 'I': ++pos; return JavaType::Int;
    case 'F': ++pos; return JavaType::Float;
    case 'L':
        // The whole descriptor is compared, semicolon included, so any other class is refused, as
        // are arrays by the default case.
        if (text.compare(pos, kStringType.size(), kStringType) == 0) {
            pos += kStringType.size();
            return JavaType::String;
        }
        return std::nullopt;
    default: return std::nullopt;
    }
}

bool argumentHasType(const JavaArg& arg, JavaType type) {
    switch (type) {
    case JavaType::Boolean: return std::holds_alternative<bool>(arg);
    case JavaType::Int: return std::holds_alternative<int32_t>(arg);
    case JavaType::String: return std::holds_alternative<std::string>(arg);
    // No JavaArg alternative stands for these two, and parse() already refuses them as parameters.
    case JavaType::Void:
    case JavaType::Float: return false;
    }
    return false;
}

}  // namespace

std::optional<JavaSignature> JavaSignature::parse(const std::string& text) {
    if (text.empty() || text[0] != '(') {
        return std::nullopt;
    }
    // As an example, "(Ljava/lang/String;I)V" gives the parameters String and Int and the result
    // Void. readType() moves pos past each type it accepts, which is what drives the loop forward.
    JavaSignature sig;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        const auto type = readType(text, pos);
        // Float parameters are not among the shapes the game sends.
        if (!type || *type == JavaType::Void || *type == JavaType::Float) {
            return std::nullopt;
        }
        sig.parameters.push_back(*type);
    }
    // The loop ran out of text without meeting the closing bracket, as in "(I".
    if (pos >= text.size()) {
        return std::nullopt;
    }
    ++pos;  // ')'
    const auto result = readType(text, pos);
    // Void and Float are the results left, matching the two kinds of call offered. The check on
    // pos refuses trailing text, as in "()VV".
    if (!result || *result == JavaType::Boolean || *result == JavaType::Int ||
        *result == JavaType::String || pos != text.size()) {
        return std::nullopt;
    }
    sig.result = *result;
    return sig;
}

void JavaMethods::setBackend(std::shared_ptr<JavaBackend> backend) { backend_ = std::move(backend); }

void JavaMethods::setLogSink(LogSink sink) { logSink_ = std::move(sink); }

void JavaMethods::log(const std::string& line) const {
    if (logSink_) {
        logSink_(line);
    }
}

bool JavaMethods::prepare(const JavaMethodRef& method, std::span<const JavaArg> args, JavaType result) {
    const auto sig = JavaSignature::parse(method.signature);
    // The equal counts keep parameters[i] in range in the loop below, and a failed parse leaves
    // matches false, so sig is not read there.
    bool matches = sig && sig->result == result && sig->parameters.size() == args.size();
    for (size_t i = 0; matches && i < args.size(); ++i) {
        matches = argumentHasType(args[i], sig->parameters[i]);
    }
    if (!matches) {
        // A caller's mistake; refusing keeps a wrongly typed value from ever reaching JNI.
        log("JavaMethods: arguments do not match " + method.name + method.signature);
        return false;
    }
    // No backend counts as a missing class, so Found also tells the callers that backend_ is not
    // null.
    const JavaLookup found = backend_ ? backend_->lookUp(method) : JavaLookup::MissingClass;
    switch (found) {
    case JavaLookup::Found: return true;
    case JavaLookup::MissingClass: log("JavaMethods: class not found: " + method.classPath); return false;
    case JavaLookup::MissingMethod:
        log("JavaMethods: static method not found: " + method.classPath + "." + method.name +
            method.signature);
        return false;
    }
    return false;
}

bool JavaMethods::callStaticVoid(const JavaMethodRef& method, std::initializer_list<JavaArg> args) {
    // The span only borrows the caller's list, whose elements end with the calling expression; a
    // backend that keeps arguments has to copy them.
    const std::span<const JavaArg> list(args.begin(), args.size());
    if (!prepare(method, list, JavaType::Void)) {
        return false;
    }
    backend_->callVoid(method, list);
    return true;
}

std::optional<float> JavaMethods::callStaticFloat(const JavaMethodRef& method,
                                                  std::initializer_list<JavaArg> args) {
    const std::span<const JavaArg> list(args.begin(), args.size());
    if (!prepare(method, list, JavaType::Float)) {
        return std::nullopt;
    }
    return backend_->callFloat(method, list);
}

}  // namespace engine
