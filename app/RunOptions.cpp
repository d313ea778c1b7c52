// The main job's option table: one entry per option serves the parser and the usage text.
#include "app/RunOptions.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "app/Arguments.h"
#include "app/Transcript.h"
#include "engine/TimeTolerance.h"

namespace {

// Whether an option may come more than once.
enum class Repeats { Never, Allowed };

// One row drives three things: matching and reading the option, the usage line, and the "needs
// ..." message, which is cut from the help form. A row whose `read` is null appears in the usage
// but is passed over by the parser.
struct OptionSpec {
    HelpLine help;
    /// Words that follow the option.
    std::size_t values;
    /// Stores the values in the options; answers why they are refused, empty when they are fine.
    std::string (*read)(RunOptions& options, std::span<const std::string_view> values);
    /// Whether a refusal shows the usage too.
    bool usageOnProblem = true;
    /// For an option whose count of words depends on its first: that count.
    std::size_t (*countValues)(std::string_view first) = nullptr;
    /// Whether it may come again; an option of one value may not, as the second would silently win.
    Repeats repeats = Repeats::Never;
};

// Built on the first call and kept for the whole run, so the parser can hold pointers to the rows
// and compare them. The readers capture nothing, which lets them convert to plain function
// pointers. They index `values` without checking its size because the parser has made sure of the
// words first.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table = {
        {{"--seconds N", "virtual seconds to run, 0 to 315576000 (ten years); 10 when absent"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto seconds = parseRunSeconds(values[0]);
             if (!seconds) return "--seconds takes a number of seconds from 0 to 315576000, not " + quoteField(values[0]);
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
             if (!seed) return "--seed takes a whole number from 0 to 4294967295, not " + quoteField(values[0]);
             options.seed = *seed;
             return {};
         }},
        {{"--date YYYY-MM-DDTHH:MM", "the local date and time the clock starts at; it moves with virtual time"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto date = parseLocalDateTime(values[0]);
             if (!date) return "--date takes a date and time such as 2025-06-15T10:30, not " + quoteField(values[0]);
             options.date = *date;
             return {};
         }},
        {{"--input FILE", "play the input script in FILE (- for standard input): one event a line, see the README"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             // The script's own problem text is passed on unchanged, and the events are taken over
             // after that check, so a bad script leaves options.input as it was.
             InputScript script = readInputScript(values[0]);
             if (!script.problem.empty()) return script.problem;
             options.input = std::move(script.events);
             return {};
         },
         false},
        {{"--dump T", "at the end of the frame at virtual time T, print the scene's tree (may repeat)"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             const auto time = parseRunSeconds(values[0]);
             if (!time) return "--dump takes a virtual time from 0 to 315576000, not " + quoteField(values[0]);
             // Whether the time lies within the run can't be judged here, since --seconds may
             // still follow; parseRunOptions checks it after the last option.
             options.dumps.push_back(*time);
             return {};
         },
         true, nullptr, Repeats::Allowed},
        {{"--picture T FILE.png", "at the end of the frame at virtual time T, write a PNG of the screen (may repeat)"}, 2,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             // Both words are checked before anything is stored, so a refusal leaves no
             // half-filled picture in the list.
             const auto time = parseRunSeconds(values[0]);
             if (!time) return "--picture takes a virtual time from 0 to 315576000, not " + quoteField(values[0]);
             if (values[1].empty()) return "--picture takes a file name, not an empty text";
             options.pictures.push_back({*time, std::string(values[1])});
             return {};
         },
         true, nullptr, Repeats::Allowed},
        {{"--show KINDS", "print only these kinds of line, a comma list such as scene,java,input (may repeat, adding kinds)"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             // Works on a copy of the kinds gathered so far: `--show scene --show java` ends with
             // both, and a refused list changes nothing.
             std::set<std::string, std::less<>> kinds = options.shownKinds.value_or(std::set<std::string, std::less<>>{});
             std::string_view rest = values[0];
             for (;;) {
                 // Without a comma, find answers npos and substr takes all that is left. For
                 // "scene,java" the first round takes "scene" and removes 6 characters; the second
                 // takes "java" and ends the loop. An empty item, as in "scene,,java", is looked
                 // up like a name.
                 const std::string_view kind = rest.substr(0, rest.find(','));
                 const auto known = Transcript::kinds();
                 if (std::find(known.begin(), known.end(), kind) == known.end()) {
                     std::string all;
                     for (const std::string_view name : known) all += (all.empty() ? "" : ",") + std::string(name);
                     return "--show takes a comma list of " + all + "; " + quoteField(kind) + " is none of them";
                 }
                 kinds.emplace(kind);
                 // Equal sizes mean that no comma was left. After a trailing comma the sizes
                 // differ, so one more round looks up the empty rest.
                 if (kind.size() == rest.size()) break;
                 rest.remove_prefix(kind.size() + 1);
             }
             options.shownKinds = std::move(kinds);
             return {};
         },
         true, nullptr, Repeats::Allowed},
        {{"--start WHAT", "begin on home, modes, sizes MODE, levels MODE SIZE or board MODE SIZE LEVEL"}, 1,
         [](RunOptions& options, std::span<const std::string_view> values) -> std::string {
             return parseStartScreen(values, options.start);
         },
         true, startWords},
        {{"-h, --help", "print this text and exit"}, 0, nullptr},
    };
    return table;
}

// The option's own name: the form's first word.
std::string_view nameOf(const OptionSpec& spec) {
    // "--picture T FILE.png" gives "--picture". A form without a space would be taken whole, as
    // find then answers npos. The view points into the table's text.
    const std::string_view form = spec.help.form;
    return form.substr(0, form.find(' '));
}

}  // namespace

// The list is copied from the table once and kept in a static, so the returned span stays valid
// after the call. It includes the help row, which the parser itself skips.
std::span<const HelpLine> runOptionHelp() {
    static const std::vector<HelpLine> lines = [] {
        std::vector<HelpLine> out;
        for (const OptionSpec& spec : optionTable()) out.push_back(spec.help);
        return out;
    }();
    return lines;
}

// Walks the words from left to right and stops at the first problem or help request. The options
// read up to then stay filled in, so a caller has to look at `help` and `problem` before using
// them.
ParsedRunOptions parseRunOptions(std::span<const std::string_view> arguments) {
    ParsedRunOptions parsed;
    std::set<const OptionSpec*> given;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string_view name = arguments[i];
        // Help ends the parse at once, so later words go unchecked, while an earlier problem has
        // already returned. A help word that stands as another option's value is consumed with
        // that option and doesn't reach this test.
        if (isHelpOption(name)) {
            parsed.help = true;
            return parsed;
        }
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& candidate : optionTable())
            if (candidate.read != nullptr && nameOf(candidate) == name) spec = &candidate;
        if (spec == nullptr) {
            // A command's name found here stands where an option was expected, so it gets a
            // message of its own instead of "unknown".
            for (const Command& command : commands()) {
                if (command.name != name) continue;
                parsed.problem = std::string(name) + " comes first: the main job's options do not apply to it";
                return parsed;
            }
            parsed.problem = "unknown option or command " + quoteField(name);
            return parsed;
        }
        // The insert runs for repeatable options too; its result matters just for those that may
        // come once.
        if (!given.insert(spec).second && spec->repeats == Repeats::Never) {
            parsed.problem = std::string(name) + " is given twice; it takes one value";
            return parsed;
        }
        const std::size_t left = arguments.size() - i - 1;
        // With countValues, the count is cut to what is left: if it answers 4 and 2 words remain,
        // `read` gets those 2 and words the refusal itself. With no word left, the fixed count
        // stands and the check below refuses.
        std::size_t values = spec->values;
        // Such an option judges a short list itself.
        if (spec->countValues != nullptr && left > 0) values = std::min(left, spec->countValues(arguments[i + 1]));
        if (left < values) {
            // Drops the name and the space after it: a short --picture reports "--picture needs T
            // FILE.png". An option of no values can't get here, so the form has text past its
            // name.
            parsed.problem = std::string(name) + " needs " + std::string(spec->help.form.substr(name.size() + 1));
            return parsed;
        }
        parsed.problem = spec->read(parsed.options, arguments.subspan(i + 1, values));
        if (!parsed.problem.empty()) {
            parsed.showUsage = spec->usageOnProblem;
            return parsed;
        }
        // Steps over the name and its values, so a value that looks like an option isn't read as
        // one.
        i += 1 + values;
    }
    // A dump or a picture past the run's end would silently never come.
    const double end = parsed.options.seconds;
    // Run after the loop, when --seconds is final wherever it stood. With the default of 10
    // seconds, `--dump 12` is refused. The first late time found is kept, dumps being looked at
    // before pictures.
    const auto late = [&](double time, const char* option) {
        if (parsed.problem.empty() && !engine::hasReached(end, time))
            parsed.problem = std::string(option) + " at " + shortestText(time) +
                             " comes after the run ends at --seconds " + shortestText(end);
    };
    for (const double time : parsed.options.dumps) late(time, "--dump");
    for (const RunOptions::Picture& picture : parsed.options.pictures) late(picture.time, "--picture");
    return parsed;
}
