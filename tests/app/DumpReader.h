// Reads the runner's scene dumps back, as a script would: the node lines and their key=value fields.
#pragma once

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

/// The `node` lines of a transcript, in order.
inline std::vector<std::string> nodeLines(const std::string& transcript) {
    std::vector<std::string> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (line.find(" node ") != std::string::npos) out.push_back(line);
    return out;
}

/// The unquoted value of `key` on a node line; empty when the line has none.
inline std::string fieldOf(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

/// One node of a dump: its depth, its class and its fields, quoted values without their quotes (and
/// still escaped).
struct DumpNode {
    int depth = 0;
    std::string className;
    std::map<std::string, std::string> fields;

    std::string operator[](const std::string& key) const {
        const auto found = fields.find(key);
        return found == fields.end() ? std::string() : found->second;
    }
    float number(const std::string& key) const { return std::stof((*this)[key]); }
    int integer(const std::string& key) const { return std::stoi((*this)[key]); }
};

/// The nodes of the dump printed at `time` (as the transcript writes it: "24.000"), in tree order.
inline std::vector<DumpNode> dumpAt(const std::string& transcript, const std::string& time) {
    std::vector<DumpNode> nodes;
    const std::string prefix = time + " node ";
    for (const std::string& line : nodeLines(transcript)) {
        if (!line.starts_with(prefix) || line == prefix + "none") continue;
        DumpNode node;
        std::size_t at = prefix.size();
        std::size_t space = line.find(' ', at);
        node.depth = std::stoi(line.substr(at, space - at));
        at = space + 1;
        space = line.find(' ', at);
        node.className = line.substr(at, space - at);
        while (space != std::string::npos) {
            at = space + 1;
            const std::size_t equals = line.find('=', at);
            if (equals == std::string::npos) break;
            const std::string key = line.substr(at, equals - at);
            std::string value;
            std::size_t end = equals + 1;
            if (end < line.size() && line[end] == '"') {
                // A quoted value ends at the first quote that no backslash escapes.
                for (++end; end < line.size() && line[end] != '"'; ++end) {
                    if (line[end] == '\\' && end + 1 < line.size()) value += line[end++];
                    value += line[end];
                }
                ++end;
            } else {
                end = line.find(' ', end);
                value = line.substr(equals + 1, end == std::string::npos ? std::string::npos : end - equals - 1);
            }
            node.fields[key] = value;
            space = end < line.size() ? end : std::string::npos;
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace apptest
