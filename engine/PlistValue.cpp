// Property-list values: dictionary lookup, typed access and a printer.
#include "engine/PlistValue.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <utility>

namespace engine {

const PlistValue* PlistDict::find(std::string_view key) const {
    // A linear search in stored order. The pointer refers into the vector, so a later set() that
    // appends may leave it dangling.
    for (const PlistEntry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

PlistValue* PlistDict::find(std::string_view key) {
    // Casting const away is allowed because this overload runs only on a non-const dictionary,
    // whose entries are therefore not const either.
    return const_cast<PlistValue*>(std::as_const(*this).find(key));
}

void PlistDict::set(std::string key, PlistValue value) {
    // Replacing in place keeps the entry's position and the rule that a key occurs once; only a
    // new key goes to the end.
    if (PlistValue* existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    entries_.push_back({std::move(key), std::move(value)});
}

// Takes the list over without looking for repeated keys, which spares a search per entry. The
// caller must ensure they are unique: with a duplicate, find() would reach only the first.
PlistDict PlistDict::fromUniqueEntries(std::vector<PlistEntry> entries) {
    PlistDict dict;
    dict.entries_ = std::move(entries);
    return dict;
}

std::vector<PlistEntry>::const_iterator PlistDict::begin() const { return entries_.begin(); }
std::vector<PlistEntry>::const_iterator PlistDict::end() const { return entries_.end(); }

// Vectors compare position by position, so the order of the entries counts as well as their
// content.
bool PlistDict::operator==(const PlistDict& other) const { return entries_ == other.entries_; }

std::optional<std::int64_t> PlistValue::asInteger() const {
    // No conversion between kinds: a real 1.0 gives none here, just as an integer 1 gives none
    // from asReal().
    if (const auto* number = std::get_if<std::int64_t>(&data_)) return *number;
    return std::nullopt;
}

std::optional<double> PlistValue::asReal() const {
    if (const auto* number = std::get_if<double>(&data_)) return *number;
    return std::nullopt;
}

std::optional<bool> PlistValue::asBool() const {
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    return std::nullopt;
}

std::optional<double> PlistValue::asNumber() const {
    // Integers beyond 2^53 may round to the nearest double. A bool is not taken as a number and
    // falls through to none.
    if (const auto* number = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*number);
    return asReal();
}

std::optional<float> PlistValue::asFloat() const {
    // Checked before the conversion, which is undefined for a double beyond the float range.
    const std::optional<double> number = asNumber();
    if (!number || !std::isfinite(*number) || std::fabs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const PlistDict* dict = asDict();
    // A value of another kind answers like a dictionary without the key, so callers that must tell
    // the two apart check asDict() first.
    return dict ? dict->find(key) : nullptr;
}

const char* plistKindName(PlistValue::Kind kind) {
    switch (kind) {
        case PlistValue::Kind::Dict: return "dict";
        case PlistValue::Kind::Array: return "array";
        case PlistValue::Kind::String: return "string";
        case PlistValue::Kind::Integer: return "integer";
        case PlistValue::Kind::Real: return "real";
        case PlistValue::Kind::Bool: return "bool";
    }
    return "?";
}

std::string plistKindWithArticle(PlistValue::Kind kind) {
    const std::string name = plistKindName(kind);
    // Looks for a vowel in first position: "integer" gives "an integer", "dict" gives "a dict".
    return (name.find_first_of("aeiou") == 0 ? "an " : "a ") + name;
}

std::string plistRealText(double number) {
    if (std::isnan(number)) return "nan";
    if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so the buffer suffices. It adds no terminating zero, hence the string
    // is built up to result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::ostream& operator<<(std::ostream& os, const PlistDict& dict) {
    os << '{';
    const char* separator = "";
    for (const PlistEntry& entry : dict) {
        // Printing the value calls the operator below, which comes back here for a nested
        // dictionary, so the whole tree is written on one line.
        os << separator << std::quoted(entry.key) << ": " << entry.value;
        separator = ", ";
    }
    return os << '}';
}

std::ostream& operator<<(std::ostream& os, const PlistValue& value) {
    switch (value.getKind()) {
        case PlistValue::Kind::Dict: return os << *value.asDict();
        case PlistValue::Kind::Array: {
            os << '[';
            const char* separator = "";
            for (const PlistValue& item : *value.asArray()) {
                os << separator << item;
                separator = ", ";
            }
            return os << ']';
        }
        case PlistValue::Kind::String: return os << std::quoted(*value.asString());
        case PlistValue::Kind::Integer: return os << *value.asInteger();
        case PlistValue::Kind::Real: {
            // Marked as a real even when whole, so that 1 and 1.0 read apart in a failure.
            const std::string text = plistRealText(*value.asReal());
            // The letters cover exponents as well as "nan" and "inf": "1" becomes "1.0", while
            // "1e+30" and "inf" stay as they are.
            const bool plain = text.find_first_of(".en") == std::string::npos;
            return os << text << (plain ? ".0" : "");
        }
        case PlistValue::Kind::Bool: return os << (*value.asBool() ? "true" : "false");
    }
    return os;
}

}  // namespace engine
