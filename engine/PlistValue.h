// The value of a property list: dictionaries (keys in file order), arrays, texts, integers, reals
// and booleans.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue;
struct PlistEntry;

/// A list of values.
using PlistArray = std::vector<PlistValue>;

/// A dictionary that keeps its keys in the order they were added; each key appears once.
class PlistDict {
public:
    /// The value under `key`, or null when there is none.
    const PlistValue* find(std::string_view key) const;
    PlistValue* find(std::string_view key);
    /// Stores `value` under `key`: a new key goes last, an existing key keeps its place.
    void set(std::string key, PlistValue value);
    /// A dictionary of these entries in this order, in time linear in their number; the caller
    /// guarantees that no key appears twice (it is not checked).
    static PlistDict fromUniqueEntries(std::vector<PlistEntry> entries);

    /// The entries in order.
    const std::vector<PlistEntry>& getEntries() const { return entries_; }
    std::size_t size() const;
    bool empty() const;
    std::vector<PlistEntry>::const_iterator begin() const;
    std::vector<PlistEntry>::const_iterator end() const;

    bool operator==(const PlistDict& other) const;

private:
    // A linear scan: the files looked up here hold at most a few hundred keys per dictionary, and
    // lookups come in at load time, not per frame. The readers and writers of large dictionaries
    // go through fromUniqueEntries and the entries, never a lookup per key.
    std::vector<PlistEntry> entries_;
};

/// One value of a property list. A default-made value is an empty dictionary.
class PlistValue {
public:
    enum class Kind { Dict, Array, String, Integer, Real, Bool };

    // Defined below PlistEntry, which a dictionary needs complete.
    PlistValue();
    PlistValue(PlistDict dict);
    PlistValue(PlistArray array);
    PlistValue(std::string text);
    PlistValue(const char* text);
    PlistValue(std::int64_t number);
    PlistValue(int number);
    PlistValue(double number);
    PlistValue(bool flag);

    /// Which kind of value this is.
    Kind getKind() const { return static_cast<Kind>(data_.index()); }

    /// Each accessor answers null (or none) when the value is of another kind.
    const PlistDict* asDict() const { return std::get_if<PlistDict>(&data_); }
    PlistDict* asDict() { return std::get_if<PlistDict>(&data_); }
    const PlistArray* asArray() const { return std::get_if<PlistArray>(&data_); }
    PlistArray* asArray() { return std::get_if<PlistArray>(&data_); }
    const std::string* asString() const { return std::get_if<std::string>(&data_); }
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asReal() const;
    std::optional<bool> asBool() const;
    /// An integer or a real as a double: files written by hand often hold 1 where 1.0 is meant.
    std::optional<double> asNumber() const;
    /// An integer or a real that a float holds as a finite value; none for a NaN, an infinity, a
    /// number beyond the float range, or a value of another kind.
    std::optional<float> asFloat() const;

    /// Shorthand for asDict()->find(key) that is null on a value that is not a dictionary.
    const PlistValue* find(std::string_view key) const;

    bool operator==(const PlistValue& other) const;

private:
    // The order of the alternatives follows Kind.
    std::variant<PlistDict, PlistArray, std::string, std::int64_t, double, bool> data_;
};

/// One key and its value in a dictionary.
struct PlistEntry {
    std::string key;
    PlistValue value;
    bool operator==(const PlistEntry&) const = default;
};

inline std::size_t PlistDict::size() const { return entries_.size(); }
inline bool PlistDict::empty() const { return entries_.empty(); }

inline PlistValue::PlistValue() = default;
inline PlistValue::PlistValue(PlistDict dict) : data_(std::move(dict)) {}
inline PlistValue::PlistValue(PlistArray array) : data_(std::move(array)) {}
inline PlistValue::PlistValue(std::string text) : data_(std::move(text)) {}
inline PlistValue::PlistValue(const char* text) : data_(std::string(text)) {}
inline PlistValue::PlistValue(std::int64_t number) : data_(number) {}
inline PlistValue::PlistValue(int number) : data_(static_cast<std::int64_t>(number)) {}
inline PlistValue::PlistValue(double number) : data_(number) {}
inline PlistValue::PlistValue(bool flag) : data_(flag) {}
inline bool PlistValue::operator==(const PlistValue& other) const { return data_ == other.data_; }

/// The name of a kind as in the file format ("dict", "integer", ...).
const char* plistKindName(PlistValue::Kind kind);
/// The name with its article, for a sentence: "a dict", "an integer".
std::string plistKindWithArticle(PlistValue::Kind kind);

/// The shortest text that reads back as exactly `number` ("0.5", "1e+30", "inf", "nan").
std::string plistRealText(double number);

/// A compact one-line form for test failures, e.g. {"a": [1, 2.5, true]}.
std::ostream& operator<<(std::ostream& os, const PlistValue& value);
std::ostream& operator<<(std::ostream& os, const PlistDict& dict);

}  // namespace engine
