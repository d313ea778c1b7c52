// The font cache: which font file each font name draws with, each file opened once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/TextMetric.h"

namespace engine {

class PlistValue;

/// What a font name resolves to.
struct FontChoice {
    TextMetric metric;     ///< the fixed metric when no font file could be opened
    bool ownEntry = false; ///< the name has its own entry in the font table and its file opened
};

/// Owned by the engine. Font names (a label's TTF file name or system font name) map to font files
/// through the font table kTableFile in the asset folder: a property list whose root dictionary has
/// "fonts" (name -> font file, absolute or beside the table) and "systemFont" (the file
/// that a name with no entry uses). Each problem is logged once: a table that cannot be read
/// (every label then uses the fixed metric), a name with no entry (it uses the system font), a
/// font file that cannot be opened (the names that map to it use the fixed metric).
class FontCache {
public:
    /// The font table's file name inside the asset folder.
    static constexpr const char* kTableFile = "Fonts.plist";
    /// Receives one line per problem.
    using LogSink = std::function<void(const std::string&)>;

    FontCache();
    ~FontCache();

    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    /// Where the table is read from, at the next look-up; forgets the earlier table's choices.
    void setTableFile(std::string path);
    /// The font that `name` draws with.
    FontChoice choose(const std::string& name);

private:
    struct Table {
        std::map<std::string, std::string, std::less<>> files;  // name -> path
        std::string systemFont;                                 // path; empty for none
    };
    const Table& table();
    /// Fills `table` from the file's root value; the reason when it is not a font table.
    static std::string readTable(const PlistValue& root, const std::string& folder, Table& table);
    std::shared_ptr<const Font> fontAt(const std::string& path);
    void log(const std::string& line) const;

    LogSink logSink_;
    std::string tableFile_;
    std::optional<Table> table_;
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> fonts_;  // by path; null: cannot open
    std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace engine
