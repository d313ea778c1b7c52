// Reader of the asset index for the asset tests (the generator has its own, in tools/).
#include "tests/assets/AssetIndex.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace assettest {
namespace {

// Turns the text index into an AssetIndex, and reads a picture's size from its PNG header. The
// reader goes line by line: a bracketed header sets the current section, and each quoted name
// below it is stored by that section, so the order of lines matters. The first line it rejects
// ends the read with no result and a message that carries the path and line number.
std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::istringstream in(text);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// Both numbers must fill their side of the x and be above zero: 64x32 passes, while 64x, 64x32px
// and 0x32 fail. The ptr checks turn away trailing text, since from_chars stops at the first
// character it can't use and still reports success.
bool parseSize(const std::string& text, IndexedPicture& picture) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const auto w = std::from_chars(begin, begin + x, picture.width);
    const auto h = std::from_chars(begin + x + 1, begin + text.size(), picture.height);
    return w.ec == std::errc() && w.ptr == begin + x && h.ec == std::errc() &&
           h.ptr == begin + text.size() && picture.width > 0 && picture.height > 0;
}

}  // namespace

std::optional<AssetIndex> readAssetIndex(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    AssetIndex index;
    std::map<std::string, IndexedPicture> frames;
    std::string section;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto fail = [&](const std::string& why) {
            error = path + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        // Counting the carriage return as blank lets files with Windows line ends read the same.
        // Past the next check the line has a visible character, so front() is valid on it.
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
        if (line.front() == '[') {
            const auto header = splitFields(line.substr(1, line.size() - 2));
            if (header.size() == 2 && header[0] == "atlas") {
                index.atlases.push_back({header[1], {}});
                section = "atlas";
            } else if (header.size() == 1) {
                section = header[0];
            } else {
                return fail("bad section " + line);
            }
            continue;
        }
        const auto close = line.find('"', 1);
        if (line.front() != '"' || close == std::string::npos) return fail("expected a quoted name");
        const std::string name = line.substr(1, close - 1);
        const auto fields = splitFields(line.substr(close + 1));
        if (section == "atlas" || section == "files") {
            IndexedPicture picture{name};
            // A files entry marked frame takes its size from the atlas frame of the same name, so
            // that atlas must come earlier in the index.
            if (section == "files" && fields.size() == 1 && fields[0] == "frame") {
                const auto frame = frames.find(name);
                if (frame == frames.end()) return fail("no frame to copy for " + name);
                picture = frame->second;
            } else if (fields.empty() || !parseSize(fields[0], picture)) {
                return fail("expected WxH after " + name);
            }
            if (section == "files") {
                index.files.push_back(picture);
            } else {
                index.atlases.back().frames.push_back(picture);
                frames[name] = picture;
            }
        } else if (section == "particles") {
            index.particles.push_back(name);
        } else if (section == "effects" || section == "music") {
            double seconds = 0;
            if (fields.size() != 1) return fail("expected a length after " + name);
            const auto parsed = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), seconds);
            if (parsed.ec != std::errc()) return fail("bad length for " + name);
            index.sounds.emplace_back(name, seconds);
        } else if (section == "fonts") {
            index.fonts.push_back(name);
        } else {
            // Headers are not checked against the known sections, so a name under an unknown
            // one-word header is refused here, as is a name before the first header.
            return fail("entry outside a known section");
        }
    }
    return index;
}

std::optional<std::pair<int, int>> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    // The 24 bytes end just after the height; a shorter file, or one that did not open, fails this
    // read.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (head[i] != kSignature[i]) return std::nullopt;
    }
    if (std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR") return std::nullopt;
    // PNG stores numbers with the highest byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
    const auto big = [&](int at) {
        return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                                (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
    };
    return std::make_pair(big(16), big(20));
}

}  // namespace assettest
