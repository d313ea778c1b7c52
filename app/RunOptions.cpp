// The main job's option table: one entry per option serves the parser and the usage text.
#include "app/RunOptions.h"

#include <algorithm>
#include <vector>

#include "app/Arguments.h"
#include "app/Transcript.h"

namespace {

struct OptionSpec {
    HelpLine help;
    /// Words that follow the option.
    std::size_t values;
    /// Stores the values in the options; answers why they are refused, empty when they are fine.
    std::string (*read)(RunOptions& options, std::span<const std::string_view> values);
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {{"--seconds N", "virtual seconds to run, 0 to 315576000 (ten years); 10 when absent"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto seconds = parseRunSeconds(values[0]);
             if (!seconds) return "--seconds takes a number of seconds from 0 to 315576000, not " + quoted(values[0]);
             options.seconds = *seconds;
             return {};
         }},
        {{"--store DIR", "the settings store's folder; else $MARBELQUIST_STORE, else the per-user default"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             if (values[0].empty()) return "--store takes a folder, not an empty text";
             options.storeDir = std::string(values[0]);
             return {};
         }},
        {{"--seed N", "one seed (0 to 4294967295) for all chance; the clock starts at --date or 2025-06-15T10:30"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto seed = parseNumber<std::uint32_t>(values[0]);
             if (!seed) return "--seed takes a whole number from 0 to 4294967295, not " + quoted(values[0]);
             options.seed = *seed;
             return {};
         }},
        {{"--date YYYY-MM-DDTHH:MM", "the local date and time the clock starts at; it moves with virtual time"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto date = parseLocalDateTime(values[0]);
             if (!date) return "--date takes a date and time such as 2025-06-15T10:30, not " + quoted(values[0]);
             options.date = *date;
             return {};
         }},
        {{"--show KINDS", "print only these kinds of line, a comma list such as scene,java,input"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             std::set<std::string, std::less<>> kinds;
             std::string_view rest = values[0];
             for (;;) {
                 const std::string_view kind = rest.substr(0, rest.find(','));
                 const auto known = Transcript::kinds();
                 if (std::find(known.begin(), known.end(), kind) == known.end()) {
                     std::string all;
                     for (const std::string_view name : known) all += (all.empty() ? "" : ",") + std::string(name);
                     return "--show takes a comma list of " + all + "; " + quoted(kind) + " is none of them";
                 }
                 kinds.emplace(kind);
                 if (kind.size() == rest.size()) break;
                 rest.remove_prefix(kind.size() + 1);
             }
             options.shownKinds = std::move(kinds);
             return {};
         }},
        {{"-h, --help", "print this text and exit"}, 0, nullptr},
    };
    return table;
}

// The option's own name: the form's first word.
std::string_view nameOf(const OptionSpec& spec) {
    const std::string_view form = spec.help.form;
    return form.substr(0, form.find(' '));
}

}  // namespace

std::span<const HelpLine> runOptionHelp() {
    static const std::vector<HelpLine> lines = [] {
        std::vector<HelpLine> out;
        for (const OptionSpec& spec : optionTable()) out.push_back(spec.help);
        return out;
    }();
    return lines;
}

ParsedRunOptions parseRunOptions(std::span<const std::string_view> arguments) {
    ParsedRunOptions parsed;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string_view name = arguments[i];
        if (isHelpOption(name)) {
            parsed.help = true;
            return parsed;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& candidate : optionTable())
            if (candidate.read != nullptr && nameOf(candidate) == name) spec = &candidate;
        if (spec == nullptr) {
            for (const Command& command : commands()) {
                if (command.name != name) continue;
                parsed.problem = std::string(name) + " comes first: the main job's options do not apply to it";
                return parsed;
            }
            parsed.problem = "unknown option or command " + quoted(name);
            return parsed;
        }
        if (arguments.size() - i - 1 < spec->values) {
            parsed.problem = std::string(name) + " needs " + std::string(spec->help.form.substr(name.size() + 1));
            return parsed;
        }
        parsed.problem = spec->read(parsed.options, arguments.subspan(i + 1, spec->values));
        if (!parsed.problem.empty()) return parsed;
        i += 1 + spec->values;
    }
    return parsed;
}
