// The property-list reader: libxml2 builds the tree, this file turns it into a PlistValue.
#include "engine/PropertyListReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/Files.h"

namespace engine {
namespace {

// Thrown inside the tree walk only, caught by parsePropertyList: the walk is deep and every
// failure ends the whole parse.
struct Malformed {
    std::string message;
};

// "line N: ", or nothing where the line is not known.
std::string lineOf(const xmlNode* node) {
    const long line = node ? xmlGetLineNo(node) : -1;
    return line > 0 ? "line " + std::to_string(line) + ": " : "";
}

[[noreturn]] void fail(const xmlNode* node, const std::string& what) { throw Malformed{lineOf(node) + what}; }

std::string_view nameOf(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isBlank(const xmlNode* node) {
    for (const xmlChar* c = node->content; c && *c; ++c) {
        if (!isXmlSpace(static_cast<char>(*c))) return false;
    }
    return true;
}

// The element children of a container; blank text, comments and processing instructions go.
std::vector<const xmlNode*> elementChildren(const xmlNode* parent) {
    std::vector<const xmlNode*> children;
    for (const xmlNode* child = parent->children; child; child = child->next) {
        switch (child->type) {
            case XML_ELEMENT_NODE: children.push_back(child); break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (!isBlank(child)) fail(child, "text outside a value in <" + std::string(nameOf(parent)) + ">");
                break;
            case XML_COMMENT_NODE:
            case XML_PI_NODE: break;
            case XML_ENTITY_REF_NODE: fail(child, "entity reference &" + std::string(nameOf(child)) + ";");
            default: fail(child, "unexpected XML content");
        }
    }
    return children;
}

// The text of a leaf element, exactly as written (entities and character references decoded).
std::string textOf(const xmlNode* element) {
    std::string text;
    for (const xmlNode* child = element->children; child; child = child->next) {
        switch (child->type) {
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (child->content) text += reinterpret_cast<const char*>(child->content);
                break;
            case XML_COMMENT_NODE:
            case XML_PI_NODE: break;
            case XML_ENTITY_REF_NODE: fail(child, "entity reference &" + std::string(nameOf(child)) + ";");
            default: fail(child, "<" + std::string(nameOf(element)) + "> holds an element");
        }
    }
    return text;
}

// Integers and reals: XML blanks around the number and a plus sign are allowed, nothing else.
template <class Number>
Number parseNumber(const xmlNode* element, const char* kind) {
    const std::string text = textOf(element);
    std::string_view digits = trimmed(text);
    // from_chars takes a minus sign but not a plus sign.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    Number number{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size())
        fail(element, std::string("bad ") + kind + " \"" + text + "\"");
    if (ec == std::errc::result_out_of_range) fail(element, std::string(kind) + " out of range \"" + text + "\"");
    return number;
}

PlistValue parseValue(const xmlNode* element, int depth);

// A dictionary, its repeated keys found through a hash map. With `skipped`, an entry whose value
// does not parse or that `check` refuses is left out and a repeated key's last value taken holds,
// each told there in one line; without it, either ends the parse.
PlistValue parseDict(const xmlNode* element, int depth, std::vector<std::string>* skipped = nullptr,
                     const PlistEntryCheck& check = {}) {
    const std::vector<const xmlNode*> children = elementChildren(element);
    // Reserved whole, so that the entries never move and the index can view their keys.
    std::vector<PlistEntry> entries;
    entries.reserve(children.size() / 2);
    std::unordered_map<std::string_view, std::size_t> indexOf;
    indexOf.reserve(children.size() / 2);
    for (std::size_t i = 0; i < children.size(); i += 2) {
        const xmlNode* keyNode = children[i];
        if (nameOf(keyNode) != "key") fail(keyNode, "<" + std::string(nameOf(keyNode)) + "> in <dict> where a <key> belongs");
        std::string key = textOf(keyNode);
        if (i + 1 == children.size()) fail(keyNode, "key \"" + key + "\" has no value");
        if (nameOf(children[i + 1]) == "key") fail(children[i + 1], "key \"" + key + "\" has no value");
        const auto found = indexOf.find(key);
        if (found != indexOf.end() && !skipped) fail(keyNode, "key \"" + key + "\" given twice");
        PlistValue value;
        if (skipped) {
            try {
                value = parseValue(children[i + 1], depth + 1);
            } catch (const Malformed& malformed) {
                skipped->push_back("key \"" + key + "\" left out: " + malformed.message);
                continue;
            }
            // Judged before it replaces an earlier copy, which then stays.
            if (check) {
                if (const std::string why = check(value); !why.empty()) {
                    skipped->push_back("key \"" + key + "\" left out: " + why);
                    continue;
                }
            }
        } else {
            value = parseValue(children[i + 1], depth + 1);
        }
        if (found != indexOf.end()) {
            // As common readers do; the key keeps its first place.
            skipped->push_back(lineOf(keyNode) + "key \"" + key + "\" given again; the last value holds");
            entries[found->second].value = std::move(value);
            continue;
        }
        entries.push_back({std::move(key), std::move(value)});
        indexOf.emplace(entries.back().key, entries.size() - 1);
    }
    return PlistDict::fromUniqueEntries(std::move(entries));
}

PlistValue parseArray(const xmlNode* element, int depth) {
    PlistArray array;
    for (const xmlNode* child : elementChildren(element)) array.push_back(parseValue(child, depth + 1));
    return array;
}

PlistValue parseFlag(const xmlNode* element, bool flag) {
    if (!trimmed(textOf(element)).empty()) fail(element, "<" + std::string(nameOf(element)) + "> holds text");
    return flag;
}

PlistValue parseValue(const xmlNode* element, int depth) {
    if (element->ns) fail(element, "element <" + std::string(nameOf(element)) + "> in a namespace");
    const std::string_view name = nameOf(element);
    if (name == "dict" || name == "array") {
        if (depth >= kMaxPlistDepth) fail(element, "nested deeper than " + std::to_string(kMaxPlistDepth));
        return name == "dict" ? parseDict(element, depth) : parseArray(element, depth);
    }
    if (name == "string") return textOf(element);
    if (name == "integer") return parseNumber<std::int64_t>(element, "integer");
    if (name == "real") return parseNumber<double>(element, "real");
    if (name == "true") return parseFlag(element, true);
    if (name == "false") return parseFlag(element, false);
    if (name == "date" || name == "data") fail(element, "<" + std::string(name) + "> is not supported");
    fail(element, "unknown element <" + std::string(name) + ">");
}

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct ContextFree {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

std::string lastErrorOf(xmlParserCtxt* context) {
    const xmlError* error = xmlCtxtGetLastError(context);
    if (!error || !error->message) return "not well-formed XML";
    std::string message = error->message;
    while (!message.empty() && isXmlSpace(message.back())) message.pop_back();
    return error->line > 0 ? "line " + std::to_string(error->line) + ": " + message : message;
}

}  // namespace

PlistParse parsePropertyList(std::string_view text, PlistRootEntries rootEntries, const PlistEntryCheck& check) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { xmlInitParser(); });

    PlistParse result;
    if (text.empty()) {
        result.error = "empty";
        return result;
    }
    if (text.size() > kMaxPlistBytes) {
        result.error = "larger than " + std::to_string(kMaxPlistBytes) + " bytes";
        return result;
    }
    std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    if (!context) {
        result.error = "out of memory";
        return result;
    }
    // No XML_PARSE_NOENT, DTDLOAD or HUGE: entities stay unexpanded, nothing is fetched, and
    // libxml2's own limits on depth and sizes stay on.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    std::unique_ptr<xmlDoc, DocFree> doc(xmlCtxtReadMemory(context.get(), text.data(), static_cast<int>(text.size()),
                                                           nullptr, nullptr, options));
    if (!doc || !context->wellFormed) {
        result.error = lastErrorOf(context.get());
        return result;
    }
    try {
        const xmlNode* root = xmlDocGetRootElement(doc.get());
        if (!root) fail(nullptr, "no root element");
        if (nameOf(root) != "plist" || root->ns) fail(root, "root element <" + std::string(nameOf(root)) + "> is not <plist>");
        const std::vector<const xmlNode*> values = elementChildren(root);
        if (values.size() != 1) fail(root, "<plist> holds " + std::to_string(values.size()) + " values, not one");
        const xmlNode* top = values.front();
        if (rootEntries == PlistRootEntries::SkipUnsound && nameOf(top) == "dict" && !top->ns)
            result.value = parseDict(top, 0, &result.skipped, check);
        else
            result.value = parseValue(top, 0);
    } catch (const Malformed& malformed) {
        result.error = malformed.message;
    }
    return result;
}

std::optional<PlistValue> readPropertyListText(std::string_view text, EngineLog& log) {
    PlistParse parse = parsePropertyList(text);
    if (!parse.value) log.write("property list: " + parse.error);
    return std::move(parse.value);
}

std::optional<PlistValue> readPropertyListFile(const std::string& path, EngineLog& log) {
    const FileRead file = readWholeFile(path, kMaxPlistBytes);
    if (file.status != FileRead::Status::Read) {
        log.write("property list " + path + ": " + file.error);
        return std::nullopt;
    }
    PlistParse parse = parsePropertyList(file.contents);
    if (!parse.value) log.write("property list " + path + ": " + parse.error);
    return std::move(parse.value);
}

}  // namespace engine
