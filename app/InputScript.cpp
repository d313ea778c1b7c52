// The input script's reader.
#include "app/InputScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/Arguments.h"
#include "engine/TimeTolerance.h"

namespace {

struct Word {
    std::string_view name;
    InputEvent::Kind kind;
    /// Numbers after the word, and how many of them may be left out at the end.
    std::size_t numbers;
    std::size_t optional;
};

constexpr Word kWords[] = {
    {"tap", InputEvent::Kind::Tap, 2, 0},           {"down", InputEvent::Kind::Down, 2, 0},
    {"move", InputEvent::Kind::Move, 2, 0},         {"up", InputEvent::Kind::Up, 2, 0},
    {"drag", InputEvent::Kind::Drag, 5, 1},         {"back", InputEvent::Kind::Back, 0, 0},
    {"background", InputEvent::Kind::Background, 0, 0}, {"foreground", InputEvent::Kind::Foreground, 0, 0},
};

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<double> finiteNumber(std::string_view text) {
    const auto value = parseNumber<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same number of its type, with at least one decimal.
template <class Number>
std::string number(Number value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Answers why the line is refused, empty when it is fine; a good line with an event adds it.
std::string readLine(std::string_view line, int lineNumber, double& notBefore, std::vector<InputEvent>& events) {
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) return {};
    const std::string quotedFirst = "\"" + std::string(words[0]) + "\"";
    const auto time = parseRunSeconds(words[0]);
    if (!time) return "the time " + quotedFirst + " is not a number of seconds from 0 to 315576000";
    if (words.size() < 2) return "a time and no event";
    const Word* word = nullptr;
    for (const Word& candidate : kWords)
        if (candidate.name == words[1]) word = &candidate;
    if (word == nullptr)
        return "unknown event \"" + std::string(words[1]) +
               "\" (tap, down, move, up, drag, back, background or foreground)";
    const std::size_t given = words.size() - 2;
    if (given > word->numbers || given + word->optional < word->numbers)
        return std::string(word->name) + " takes " +
               (word->optional ? std::to_string(word->numbers - word->optional) + " or " : "") +
               std::to_string(word->numbers) + " numbers, not " + std::to_string(given);
    double numbers[5] = {0, 0, 0, 0, kDefaultDragSeconds};
    for (std::size_t i = 0; i < given; ++i) {
        const auto value = finiteNumber(words[i + 2]);
        if (!value) return "\"" + std::string(words[i + 2]) + "\" is not a number";
        numbers[i] = *value;
    }
    if (!engine::hasReached(*time, notBefore))
        return "the time " + number(*time) + " comes before " + number(notBefore) + ", where the line before ends";
    InputEvent event;
    event.time = *time;
    event.kind = word->kind;
    event.point = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
    event.line = lineNumber;
    if (event.kind == InputEvent::Kind::Drag) {
        event.to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        event.seconds = numbers[4];
        if (event.seconds < 0 || event.seconds > 3600) return "a drag takes 0 to 3600 seconds, not " + number(event.seconds);
    }
    notBefore = event.time + event.seconds;
    events.push_back(event);
    return {};
}

}  // namespace

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    double notBefore = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (std::string problem = readLine(line, lineNumber, notBefore, script.events); !problem.empty()) {
            script.problem = std::to_string(lineNumber) + ": " + problem;
            script.events.clear();
            return script;
        }
    }
    return script;
}

std::string describeInputEvent(const InputEvent& event) {
    for (const Word& word : kWords) {
        if (word.kind != event.kind) continue;
        std::string text(word.name);
        if (word.numbers >= 2) text += " " + number(event.point.x) + " " + number(event.point.y);
        if (event.kind == InputEvent::Kind::Drag)
            text += " " + number(event.to.x) + " " + number(event.to.y) + " " + number(event.seconds);
        return text;
    }
    return "?";
}
