// The settings store: an in-memory map, loaded from and flushed to a property-list file.
#include "engine/SettingsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/Assert.h"
#include "engine/EngineLog.h"
#include "engine/Files.h"
#include "engine/Format.h"
#include "engine/PlistValue.h"
#include "engine/PropertyListReader.h"
#include "engine/PropertyListWriter.h"

namespace engine {
namespace {

// Keys reach the log line of a refused write; control characters would break the line.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

// Turns one entry of the file into a value, or explains why it is not one.
std::optional<SettingsStore::Value> valueFromFile(const PlistValue& value, std::string& why) {
    switch (value.getKind()) {
        case PlistValue::Kind::Bool: return *value.asBool();
        case PlistValue::Kind::String: return *value.asString();
        case PlistValue::Kind::Integer: {
            const std::int64_t number = *value.asInteger();
            if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
                why = "integer " + std::to_string(number) + " does not fit 32 bits";
                return std::nullopt;
            }
            return static_cast<std::int32_t>(number);
        }
        case PlistValue::Kind::Real: {
            const double number = *value.asReal();
            if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) {
                why = "real " + plistRealText(number) + " does not fit a float";
                return std::nullopt;
            }
            return static_cast<float>(number);
        }
        case PlistValue::Kind::Dict:
        case PlistValue::Kind::Array: break;
    }
    why = plistKindWithArticle(value.getKind()) + " is not a setting";
    return std::nullopt;
}

// Files set aside are named after the store's file: "settings.plist.corrupt-N".
constexpr std::string_view kAsideInfix = ".corrupt-";

// A name beside the store's file that no earlier set-aside file has taken.
std::string unusedAsidePath(const std::string& path) {
    std::error_code ec;
    std::string aside;
    for (int n = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = path + std::string(kAsideInfix) + std::to_string(n);
    return aside;
}

// Whether `name` is a temporary file that a flush of the store's file, or a copy aside, makes.
bool isLeftoverOfAWrite(const std::string& path, const std::string& name) {
    if (isTemporaryFileNameFor(path, name)) return true;
    const std::string aside = std::filesystem::path(path).filename().string() + std::string(kAsideInfix);
    if (!name.starts_with(aside)) return false;
    std::size_t end = aside.size();
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    return end > aside.size() && isTemporaryFileNameFor(name.substr(0, end), name);
}

PlistValue valueForFile(const SettingsStore::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    // Widening to double is exact, and the writer's reals read back as the same double.
    if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
    return std::get<std::string>(value);
}

}  // namespace

SettingsStore::SettingsStore(EngineLog& log) : log_(log) {}

void SettingsStore::open(const std::filesystem::path& folder) {
    values_.clear();
    order_.clear();
    sortedCount_ = 0;
    file_ = folder / kFileName;
    load();
}

void SettingsStore::load() {
    const std::string path = file_.string();
    // Leftovers of flushes and copies aside that a crash cut short; the files themselves are always
    // whole. Only what those writes make goes: a person's own file with a similar name stays.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
        if (isLeftoverOfAWrite(path, entry.path().filename().string()) &&
            std::filesystem::is_regular_file(entry.symlink_status(ec)))
            std::filesystem::remove(entry.path(), ec);
    }

    const FileRead file = readWholeFile(path, kMaxPlistBytes);
    if (file.status == FileRead::Status::Missing) return;
    std::string why = file.error;
    if (file.status == FileRead::Status::Read) {
        // One odd entry must not cost the player every other value: each one that is not a
        // setting is left out with its own line, and of a key given twice the last setting holds.
        const auto notASetting = [](const PlistValue& value) {
            std::string reason;
            valueFromFile(value, reason);
            return reason;
        };
        const PlistParse parse = parsePropertyList(file.contents, PlistRootEntries::SkipUnsound, notASetting);
        const PlistDict* root = parse.value ? parse.value->asDict() : nullptr;
        if (!parse.value) {
            why = parse.error;
        } else if (!root) {
            why = "the root is " + plistKindWithArticle(parse.value->getKind()) + ", not a dict";
        } else {
            for (const std::string& skipped : parse.skipped) log_.write("settings store: " + path + ": " + printable(skipped));
            values_.reserve(root->size());
            order_.reserve(root->size());
            for (const PlistEntry& entry : *root) {
                std::string unused;
                std::optional<Value> value = valueFromFile(entry.value, unused);
                MQ_ASSERT(value.has_value(), "the reader's check let a value through that is not a setting");
                const auto added = values_.emplace(entry.key, std::move(*value));
                order_.push_back(&*added.first);
            }
            if (!parse.skipped.empty()) keepCopyAside(file.contents, values_.size());
            return;
        }
    }
    // Keep the unusable file for a person to look at; the next flush must not overwrite it.
    const std::string aside = unusedAsidePath(path);
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        log_.write("settings store: " + path + " is unusable (" + why + "); moved to " + aside + ", starting empty");
    } else {
        log_.write("settings store: " + path + " is unusable (" + why + ") and could not be moved aside (" +
                   std::strerror(errno) + "); starting empty");
    }
}

// The file stays where it is until the next flush rewrites it with the values kept, so that a
// crash before then loses nothing; the copy keeps what was left out for a person to look at.
void SettingsStore::keepCopyAside(const std::string& contents, std::size_t kept) {
    const std::string path = file_.string();
    const std::string aside = unusedAsidePath(path);
    const std::string failure = replaceFileDurably(aside, contents);
    const std::string keeping = "keeping the " + std::to_string(kept) + " valid settings";
    if (failure.empty()) {
        log_.write("settings store: " + path + " held entries that are not settings; copied to " + aside + ", " + keeping);
    } else {
        log_.write("settings store: " + path + " held entries that are not settings and could not be copied aside (" +
                   failure + "); " + keeping);
    }
}

template <class T>
T SettingsStore::read(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

bool SettingsStore::getBool(std::string_view key, bool defaultValue) const { return read(key, defaultValue); }
std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return read(key, defaultValue);
}
float SettingsStore::getFloat(std::string_view key, float defaultValue) const { return read(key, defaultValue); }
std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    return read(key, std::string(defaultValue));
}

void SettingsStore::write(std::string_view key, Value value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!isPropertyListText(key) || (text && !isPropertyListText(*text))) {
        log_.write("settings store: not stored, key \"" + printable(key) + "\" or its text is not XML-safe UTF-8");
        return;
    }
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
        order_.push_back(&*found);
    } else {
        found->second = std::move(value);
    }
    if (observer_) observer_(Event{Event::Kind::Set, found->first, &found->second});
}

void SettingsStore::setBool(std::string_view key, bool value) { write(key, value); }
void SettingsStore::setInt(std::string_view key, std::int32_t value) { write(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { write(key, value); }
void SettingsStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

bool SettingsStore::flush() {
    if (openBatches_ > 0) {
        flushDue_ = true;
        return true;
    }
    bool succeeded = true;
    if (!file_.empty()) {
        // The map's keys are unique already: no lookup per key.
        sortOrder();
        std::vector<PlistEntry> entries;
        entries.reserve(order_.size());
        for (const auto* entry : order_) entries.push_back({entry->first, valueForFile(entry->second)});
        const PlistValue root = PlistDict::fromUniqueEntries(std::move(entries));
        // Every key and text was checked on the way in, so the writer cannot refuse.
        const std::optional<std::string> text = writePropertyListText(root);
        const std::string failure = text ? replaceFileDurably(file_.string(), *text) : "a value cannot be written";
        if (!failure.empty()) {
            log_.write("settings store: cannot write " + file_.string() + ": " + failure);
            succeeded = false;
        }
    }
    if (observer_) observer_(Event{Event::Kind::Flush, {}, nullptr, succeeded});
    return succeeded;
}

// Linear when the keys came in order (a file that this store wrote) or few were added since the
// last flush, as in play.
void SettingsStore::sortOrder() {
    const auto byKey = [](const Values::value_type* a, const Values::value_type* b) { return a->first < b->first; };
    const auto added = order_.begin() + static_cast<std::ptrdiff_t>(sortedCount_);
    if (!std::is_sorted(added, order_.end(), byKey)) std::sort(added, order_.end(), byKey);
    std::inplace_merge(order_.begin(), added, order_.end(), byKey);
    sortedCount_ = order_.size();
}

std::map<std::string, SettingsStore::Value, std::less<>> SettingsStore::getValues() const {
    return {values_.begin(), values_.end()};
}

bool SettingsStore::endBatch() {
    MQ_ASSERT(openBatches_ > 0, "endBatch without beginBatch");
    if (--openBatches_ > 0 || !flushDue_) return true;
    flushDue_ = false;
    return flush();
}

std::string describeSettingsValue(const SettingsStore::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) {
        if (std::isnan(*number)) return "nan";
        if (std::isinf(*number)) return *number > 0 ? "inf" : "-inf";
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, result.ptr);
    }
    return "\"" + escapeText(std::get<std::string>(value), QuoteEscaping::Escape) + "\"";
}

std::filesystem::path resolveSettingsFolder(std::string_view argument, const EnvironmentLookup& lookup) {
    const auto variable = [&](const char* name) -> std::string {
        const char* value = lookup(name);
        return value ? value : "";
    };
    if (!argument.empty()) return std::filesystem::path(argument);
    if (const std::string store = variable("MARBELQUIST_STORE"); !store.empty()) return store;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const std::string data = variable("XDG_DATA_HOME"); !data.empty() && data.front() == '/')
        return std::filesystem::path(data) / "marbelquist";
    std::string home = variable("HOME");
    if (home.empty()) {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
    }
    return std::filesystem::path(home) / ".local" / "share" / "marbelquist";
}

}  // namespace engine
