// The property-list writer: plain text output with XML escaping.
#include "engine/PropertyListWriter.h"

#include "engine/Utf8.h"

namespace engine {
namespace {

// Turns a property-list value into XML text by walking its tree depth first. The size of the whole
// tree is estimated first and reserved, then the header, the elements and the closing tag go into
// one string shared by the whole walk. Each key and leaf is checked before it is escaped and
// appended. The first refused text ends the walk with false at every level, and the caller then
// gets no text instead of a partial one.
bool isXmlChar(long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Quotes need no escape because the text is only ever put between tags, never inside an attribute.
bool needsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '\r'; }

// Plain runs are appended whole: most keys and texts have nothing to escape.
void appendEscaped(std::string& out, std::string_view text) {
    // `start` is the first byte not yet copied. For "a&b" the loop appends "a" and "&amp;" and
    // sets `start` to 2, and the append after the loop adds "b".
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!needsEscape(text[i])) continue;
        out.append(text, start, i - start);
        switch (text[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // A raw carriage return would come back as a line feed.
            default: out += "&#13;"; break;
        }
        start = i + 1;
    }
    out.append(text, start, text.size() - start);
}

// About the size of the text, so that the output grows once rather than by copies of itself.
std::size_t estimatedSize(const PlistValue& value, int depth) {
    constexpr std::size_t kMarkup = 24;  // tabs, tags and line break of one element
    const std::size_t indent = static_cast<std::size_t>(depth);
    switch (value.getKind()) {
        case PlistValue::Kind::Dict: {
            // Counted twice for the opening and closing lines. A dictionary at depth 0 holding key
            // "a" with an integer gives 48 + 25 + 33 = 106. Escapes are not counted, so the string
            // may still have to grow.
            std::size_t size = 2 * (kMarkup + indent);
            for (const PlistEntry& entry : *value.asDict())
                size += kMarkup + indent + entry.key.size() + estimatedSize(entry.value, depth + 1);
            return size;
        }
        case PlistValue::Kind::Array: {
            std::size_t size = 2 * (kMarkup + indent);
            for (const PlistValue& item : *value.asArray()) size += estimatedSize(item, depth + 1);
            return size;
        }
        case PlistValue::Kind::String: return kMarkup + indent + value.asString()->size();
        default: return kMarkup + indent + 8;
    }
}

class Writer {
public:
    bool write(const PlistValue& value, int depth) {
        switch (value.getKind()) {
            case PlistValue::Kind::Dict: {
                const PlistDict& dict = *value.asDict();
                if (dict.empty()) return line(depth, "<dict/>");
                line(depth, "<dict>");
                for (const PlistEntry& entry : dict) {
                    // The key and its value are siblings at the same depth. A refused key stops
                    // the walk before its value is written.
                    if (!leaf(depth + 1, "key", entry.key) || !write(entry.value, depth + 1)) return false;
                }
                return line(depth, "</dict>");
            }
            case PlistValue::Kind::Array: {
                const PlistArray& array = *value.asArray();
                if (array.empty()) return line(depth, "<array/>");
                line(depth, "<array>");
                for (const PlistValue& item : array) {
                    if (!write(item, depth + 1)) return false;
                }
                return line(depth, "</array>");
            }
            case PlistValue::Kind::String: return leaf(depth, "string", *value.asString());
            case PlistValue::Kind::Integer: return leaf(depth, "integer", std::to_string(*value.asInteger()));
            case PlistValue::Kind::Real: return leaf(depth, "real", plistRealText(*value.asReal()));
            case PlistValue::Kind::Bool: return line(depth, *value.asBool() ? "<true/>" : "<false/>");
        }
        return false;
    }

    std::string out;

private:
    bool line(int depth, std::string_view text) {
        out.append(static_cast<std::size_t>(depth), '\t');
        out += text;
        out += '\n';
        // Always true, so that `write` can return the call directly; only `leaf` can refuse.
        return true;
    }

    bool leaf(int depth, std::string_view element, std::string_view text) {
        // Checked before anything is appended, so a refused leaf adds nothing, though the lines of
        // its enclosing containers are already in `out`.
        if (!isPropertyListText(text)) return false;
        out.append(static_cast<std::size_t>(depth), '\t');
        out += '<';
        out += element;
        out += '>';
        appendEscaped(out, text);
        out += "</";
        out += element;
        out += ">\n";
        return true;
    }
};

}  // namespace

bool isPropertyListText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Printable ASCII, the common case, needs no decoding.
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x7F) {
            ++at;
            continue;
        }
        // Tab, line feed, carriage return, 0x7F and multi-byte characters come here. The loop has
        // no step of its own and relies on the decoder to move `at` forward.
        if (!isXmlChar(decodeUtf8(text, at))) return false;
    }
    return true;
}

std::optional<std::string> writePropertyListText(const PlistValue& value) {
    Writer writer;
    writer.out.reserve(estimatedSize(value, 0) + 128);
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    if (!writer.write(value, 0)) return std::nullopt;
    writer.out += "</plist>\n";
    // `out` is a member, so without the move the whole text would be copied.
    return std::move(writer.out);
}

}  // namespace engine
