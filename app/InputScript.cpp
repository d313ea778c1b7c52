// The input script's reader.
#include "app/InputScript.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "app/Arguments.h"
#include "engine/Files.h"
#include "engine/TimeTolerance.h"

namespace {

// One event word of the script language. The same table serves readLine for parsing and
// describeInputEvent for printing, so a new Kind needs its entry in kWords.
struct Word {
    std::string_view name;
    InputEvent::Kind kind;
    /// Numbers after the word, and how many of them may be left out at the end.
    std::size_t numbers;
    // For drag, 5 numbers with 1 optional means that 4 or 5 are accepted.
    std::size_t optional;
};

constexpr Word kWords[] = {
    {"tap", InputEvent::Kind::Tap, 2, 0},           {"down", InputEvent::Kind::Down, 2, 0},
    {"move", InputEvent::Kind::Move, 2, 0},         {"up", InputEvent::Kind::Up, 2, 0},
    {"drag", InputEvent::Kind::Drag, 5, 1},         {"back", InputEvent::Kind::Back, 0, 0},
    {"background", InputEvent::Kind::Background, 0, 0}, {"foreground", InputEvent::Kind::Foreground, 0, 0},
};

// The words are views into the line, so they live no longer than the script text. Carriage returns
// count as blanks, which lets files with CRLF line ends read the same.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave an empty stretch here, which must not become a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool isTouch(InputEvent::Kind kind) {
    using Kind = InputEvent::Kind;
    return kind == Kind::Tap || kind == Kind::Down || kind == Kind::Move || kind == Kind::Up || kind == Kind::Drag;
}

// The shortest text that reads back as the same number of its type, with at least one decimal.
template <class Number>
std::string number(Number value) {
    // to_chars without a format picks the shorter notation: 320 gives "320" and gets ".0" added,
    // while 100000 gives "1e+05" and is left alone because of its "e".
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// What the lines read so far decide for the next one.
struct ScriptState {
    // The time the next event may not come before: the end of the last one.
    double notBefore = 0;
    // The line of the background that is not followed by its foreground yet; 0 for none.
    int backgroundLine = 0;
};

// Answers why the line is refused, empty when it is fine; a good line with an event adds it.
std::string readLine(std::string_view line, int lineNumber, ScriptState& state, std::vector<InputEvent>& events) {
    // A comment may follow an event on the same line; a line that holds nothing else ends up
    // without words and is accepted below.
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) return {};
    const auto time = parseRunSeconds(words[0]);
    if (!time) return "the time " + quoteField(words[0]) + " is not a number of seconds from 0 to 315576000";
    if (words.size() < 2) return "a time and no event";
    const Word* word = nullptr;
    for (const Word& candidate : kWords)
        if (candidate.name == words[1]) word = &candidate;
    if (word == nullptr)
        return "unknown event " + quoteField(words[1]) + " (tap, down, move, up, drag, back, background or foreground)";
    const std::size_t given = words.size() - 2;
    // The optional count is added to the left side because subtracting unsigned counts could wrap.
    // For a drag with 3 numbers, 3 + 1 < 5 refuses the line.
    if (given > word->numbers || given + word->optional < word->numbers)
        return std::string(word->name) + " takes " +
               (word->optional ? std::to_string(word->numbers - word->optional) + " or " : "") +
               std::to_string(word->numbers) + " numbers, not " + std::to_string(given);
    // The default length sits in the fifth slot and survives when a drag gives 4 numbers. The
    // array must hold as many numbers as the longest entry of kWords takes.
    double numbers[5] = {0, 0, 0, 0, kDefaultDragSeconds};
    for (std::size_t i = 0; i < given; ++i) {
        const auto value = parseNumber<double>(words[i + 2]);
        // Every number but a drag's seconds is a coordinate.
        const bool coordinate = i < 4;
        // An infinite coordinate passes this test on purpose of the next one, which refuses it as
        // out of range; infinite seconds are refused here.
        if (!value || std::isnan(*value) || (!coordinate && std::isinf(*value)))
            return quoteField(words[i + 2]) + " is not a number";
        if (coordinate && std::fabs(*value) > kMaxScriptCoordinate)
            return quoteField(words[i + 2]) + " is not a coordinate from -100000 to 100000";
        numbers[i] = *value;
    }
    // A drag at 1 s lasting 0.5 s sets notBefore to 1.5, so a following line at 1.2 is refused.
    // The comparison is the one deliverDue uses to decide what is due.
    if (!engine::hasReached(*time, state.notBefore))
        return "the time " + number(*time) + " comes before " + number(state.notBefore) + ", where the line before ends";
    // back is not a touch and stays allowed in the background.
    if (isTouch(word->kind) && state.backgroundLine != 0)
        return std::string(word->name) + " while the app is in the background since line " +
               std::to_string(state.backgroundLine) + ": a paused app gets no touches until its foreground";
    InputEvent event;
    event.time = *time;
    event.kind = word->kind;
    event.point = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    event.line = lineNumber;
    if (event.kind == InputEvent::Kind::Drag) {
        event.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        event.seconds = numbers[4];
        // Returns before the state and the event list change, so a refused line leaves no trace in
        // either.
        if (event.seconds < 0 || event.seconds > 3600) return "a drag takes 0 to 3600 seconds, not " + number(event.seconds);
    }
    // A second background in a row keeps the first one's line number, which is the one the message
    // above names.
    if (event.kind == InputEvent::Kind::Background && state.backgroundLine == 0) state.backgroundLine = lineNumber;
    if (event.kind == InputEvent::Kind::Foreground) state.backgroundLine = 0;
    // Events other than drags keep seconds at 0, so their end is their own time.
    state.notBefore = event.time + event.seconds;
    events.push_back(event);
    return {};
}

}  // namespace

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    ScriptState state;
    int lineNumber = 0;
    // A line break at the very end of the text does not start another, empty line.
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack its break. Without this case, npos + 1 would wrap to 0, nothing
        // would be removed and the loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (std::string problem = readLine(line, lineNumber, state, script.events); !problem.empty()) {
            script.problem = std::to_string(lineNumber) + ": " + problem;
            // Drops the good lines read before the bad one, so a refused script carries no events.
            script.events.clear();
            return script;
        }
    }
    return script;
}

InputScript readInputScript(std::string_view name) {
    const std::string file(name);
    const bool standardInput = name == "-";
    // A blocking open: a FIFO's waits for its writer, and its reads for what the writer sends.
    const int fd = standardInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    std::string text;
    const int failed = fd < 0 ? errno : engine::readToEnd(fd, text);
    // Copied into a string at once, as strerror's buffer may be overwritten by a later call.
    const std::string why = failed != 0 ? std::strerror(failed) : "";
    // Standard input was not opened here and is left open.
    if (fd >= 0 && !standardInput) ::close(fd);
    InputScript script;
    if (!why.empty()) {
        script.problem = "--input: cannot read " + file + ": " + why;
        return script;
    }
    script = parseInputScript(text);
    // The parser's "3: ..." becomes "FILE:3: ...", and for standard input the file part is "-".
    if (!script.problem.empty()) script.problem = file + ":" + script.problem;
    return script;
}

std::string describeInputEvent(const InputEvent& event) {
    for (const Word& word : kWords) {
        if (word.kind != event.kind) continue;
        std::string text(word.name);
        // Coordinates are printed as floats, the type they are stored in, so 0.1 reads "0.1" and
        // not the longer digits of its double value. Words without numbers, such as back, stop at
        // the name.
        if (word.numbers >= 2) text += " " + number(event.point.x) + " " + number(event.point.y);
        if (event.kind == InputEvent::Kind::Drag)
            text += " " + number(event.to.x) + " " + number(event.to.y) + " " + number(event.seconds);
        return text;
    }
    return "?";
}
