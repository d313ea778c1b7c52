// The persistent key-value settings store: typed values read from memory, written to an XML
// property list in a folder by a durable flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class EngineLog;

/// The settings store. Keys are case-sensitive texts (the empty key included). A key holds one
/// value of one type; reading it as another type, or reading a key never written, gives the default
/// asked for (0, false, the empty text unless given). Values are kept exactly: a float comes back
/// with the same bits after a restart (a NaN stays a NaN). Reads never touch the disk; only
/// flush() does. A read hashes its key once and copies nothing but a text value.
class SettingsStore {
public:
    using Value = std::variant<bool, std::int32_t, float, std::string>;

    /// What the observer is told: one write of a value, or one flush and whether it succeeded.
    struct Event {
        enum class Kind { Set, Flush };
        Kind kind;
        std::string_view key;         ///< Set only
        const Value* value = nullptr;  ///< Set only
        bool succeeded = true;         ///< Flush only
    };
    /// Told of each write and flush.
    using Observer = std::function<void(const Event&)>;

    /// The name of the file inside the store's folder.
    static constexpr const char* kFileName = "settings.plist";

    /// An empty store bound to no folder: values live in memory only and flush() writes nothing.
    /// Problems with the file go to `log`, which must outlive the store.
    explicit SettingsStore(EngineLog& log);

    /// Binds the store to `folder` and loads its file, dropping what the store held. A missing file
    /// (or folder) is an empty store. A file that cannot be read (a FIFO included) or does not parse
    /// as a property list with a dictionary at its root is moved aside to "settings.plist.corrupt-N"
    /// with one log line, and the store starts empty. A file that parses but holds entries that are
    /// not settings (an array, an integer beyond 32 bits, a key given twice) is copied there instead:
    /// every valid entry is loaded (of a key given twice, the last copy that is a setting), each
    /// other one left out with one log line, and the next flush rewrites the file. Temporary files
    /// that a flush or a copy aside left behind are removed. Takes time linear in the file's size.
    void open(const std::filesystem::path& folder);
    /// The file that flush() writes; empty while bound to no folder.
    const std::filesystem::path& getFilePath() const { return file_; }

    /// The key's value, or the default when the key is absent or holds another type.
    bool getBool(std::string_view key, bool defaultValue = false) const;
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    /// Each write replaces the key's value (and type) in memory. A key or text that cannot be kept
    /// in the file (not UTF-8, or control characters XML forbids) is refused with one log line.
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Writes every value to the file so that a crash at any point leaves either the previous file
    /// or the new one. Answers false, with one log line, when the file could not be written. Inside
    /// a batch it only notes that a flush is due, and answers true.
    bool flush();

    /// Holds every flush until the matching endBatch(), so that the writes made meanwhile reach the
    /// file together or not at all. Batches nest.
    void beginBatch() { ++openBatches_; }
    /// Ends a batch. Ending the outermost one makes the one flush that was asked for during the
    /// batches, if any, and answers as flush() does; otherwise true. Without an open batch it is a
    /// programmer error.
    bool endBatch();
    /// Whether a batch is open.
    bool isInBatch() const { return openBatches_ > 0; }

    /// Every value, by key: a sorted copy, for tests and tools rather than a frame's work.
    std::map<std::string, Value, std::less<>> getValues() const;
    /// Calls visit(key, value) for every key, in no particular order.
    template <class Visit>
    void forEachValue(Visit&& visit) const {
        for (const auto& [key, value] : values_) visit(std::string_view(key), value);
    }
    /// Called after each write and each flush; the runner prints them. An empty function removes it.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    template <class T>
    T read(std::string_view key, T defaultValue) const;
    void write(std::string_view key, Value value);
    void load();
    void keepCopyAside(const std::string& contents, std::size_t kept);

    // Lookups by std::string_view, without building a key.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    // A hash map: an ordered map compares the long prefixes the game's keys share
    // ("BestValue_Mode_5554_ModeType_...") at every level of every read.
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    void sortOrder();

    EngineLog& log_;
    std::filesystem::path file_;
    Values values_;
    // Every entry of values_ (whose addresses rehashing keeps) in the file's key order, but for
    // the keys added since the last flush, which are appended at the end unsorted.
    std::vector<const Values::value_type*> order_;
    std::size_t sortedCount_ = 0;
    Observer observer_;
    int openBatches_ = 0;
    bool flushDue_ = false;
};

/// A value as the runner prints it: true, 12, 0.5, "text" (quoted, with C escapes).
std::string describeSettingsValue(const SettingsStore::Value& value);

/// Looks up an environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

/// The store's folder: `argument` (the runner's --store) when not empty, else $MARBELQUIST_STORE,
/// else $XDG_DATA_HOME/marbelquist (an absolute XDG_DATA_HOME only), else
/// $HOME/.local/share/marbelquist, the home folder taken from the user database without HOME.
std::filesystem::path resolveSettingsFolder(std::string_view argument, const EnvironmentLookup& lookup);

}  // namespace engine
