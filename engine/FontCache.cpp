// The font cache and its font table.
#include "engine/FontCache.h"

#include <filesystem>

#include "engine/EngineLog.h"
#include "engine/Font.h"
#include "engine/PlistValue.h"
#include "engine/PropertyListReader.h"

namespace engine {

FontCache::FontCache() = default;
FontCache::~FontCache() = default;

void FontCache::setTableFile(std::string path) {
    tableFile_ = std::move(path);
    // Clearing the table makes the next choose() read the new file. The reported names go too, so
    // a name that the new table also lacks is logged again.
    table_.reset();
    fonts_.clear();
    reportedNames_.clear();
}

void FontCache::log(const std::string& line) const {
    if (logSink_) logSink_(line);
}

std::string FontCache::readTable(const PlistValue& root, const std::string& folder, Table& table) {
    const auto inFolder = [&](const std::string& file) {
        // With the folder "assets", "a.ttf" becomes "assets/a.ttf", while "/usr/a.ttf" stays as it
        // is.
        return file.starts_with('/') ? file : (std::filesystem::path(folder) / file).string();
    };
    const PlistValue* files = root.find("fonts");
    const PlistValue* systemFont = root.find("systemFont");
    if (files == nullptr || files->asDict() == nullptr || systemFont == nullptr || systemFont->asString() == nullptr)
        return "no \"fonts\" dictionary and \"systemFont\" text";
    for (const PlistEntry& entry : *files->asDict()) {
        const std::string* file = entry.value.asString();
        // Entries before the bad one are already in the table at this point; table() throws them
        // away when it gets a reason.
        if (file == nullptr) return "the entry \"" + entry.key + "\" is not a file name";
        table.files.emplace(entry.key, inFolder(*file));
    }
    table.systemFont = inFolder(*systemFont->asString());
    return {};
}

const FontCache::Table& FontCache::table() {
    if (table_) return *table_;
    // Read once: a missing or broken table leaves every label on the fixed metric, reported once.
    EngineLog problems;
    const std::optional<PlistValue> root = readPropertyListFile(tableFile_, problems);
    Table read;
    const std::string folder = std::filesystem::path(tableFile_).parent_path().string();
    // Without a root value the reason is the first problem the reader logged, so this relies on a
    // failed read leaving at least one entry.
    std::string why = root ? readTable(*root, folder, read) : problems.getEntries().front();
    if (!why.empty()) {
        // The empty system font left here makes choose() answer the default choice before it
        // reports any name.
        read = {};
        log("label: no font table (" + why + "); every label uses the fixed metric");
    }
    // Stored even when empty, so a broken table is not read again until setTableFile() is called.
    table_ = std::move(read);
    return *table_;
}

std::shared_ptr<const Font> FontCache::fontAt(const std::string& path) {
    if (const auto it = fonts_.find(path); it != fonts_.end()) return it->second;
    std::string error;
    std::shared_ptr<const Font> font = Font::open(path, error);
    if (!font) log("label: cannot load the font file \"" + path + "\" (" + error + "); its labels use the fixed metric");
    // A null font is stored as well, so a file that fails to open is tried and logged once,
    // however many names map to it.
    fonts_.emplace(path, font);
    return font;
}

FontChoice FontCache::choose(const std::string& name) {
    const Table& fonts = table();
    if (const auto it = fonts.files.find(name); it != fonts.files.end()) {
        std::shared_ptr<const Font> font = fontAt(it->second);
        // Taken before the move below, which leaves the pointer empty.
        const bool opened = font != nullptr;
        return {TextMetric(std::move(font)), opened};
    }
    if (fonts.systemFont.empty()) return {};
    // The insertion succeeds only the first time a name is seen, which limits the line to one per
    // name.
    if (reportedNames_.insert(name).second)
        log("label: no font for \"" + name + "\" in " + kTableFile + "; its labels use the system font");
    // The second member stays false even when the system font opens, because the name has no entry
    // of its own.
    return {TextMetric(fontAt(fonts.systemFont)), false};
}

}  // namespace engine
