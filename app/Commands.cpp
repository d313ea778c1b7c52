// The runner's subcommands and its usage text.
#include "app/Commands.h"

#include <iostream>
#include <vector>

#include "app/CatalogueCommand.h"
#include "app/GenerateCommand.h"
#include "app/RunOptions.h"

namespace {

// Option forms are padded to one column.
constexpr std::size_t kFormColumn = 28;

// Two leading blanks count towards the column: "--seconds S" has 11 characters, so 15 blanks
// follow and its text starts at column 28. A form of 26 characters or more gets a single blank,
// and testing before subtracting keeps the unsigned difference from wrapping.
void appendOptions(std::string& text, std::span<const HelpLine> options) {
    for (const HelpLine& option : options) {
        text += "  ";
        text += option.form;
        text.append(option.form.size() + 2 < kFormColumn ? kFormColumn - option.form.size() - 2 : 1, ' ');
        text += option.text;
        text += '\n';
    }
}

}  // namespace

std::span<const Command> commands() {
    // Built on the first call and never changed afterwards, so the returned span stays valid for
    // later callers.
    static const std::vector<Command> all = {
        {"catalogue", "SIZE", {}, runCatalogueCommand},
        {"generate", "[--size N] [--levels K] [--seconds S] [--seed N]", generateOptionHelp(), runGenerateCommand},
    };
    return all;
}

std::string usage() {
    std::string text = "usage: marbelquist [OPTION]...\n";
    for (const Command& c : commands()) {
        text += "       marbelquist ";
        text += c.name;
        if (!c.arguments.empty()) {
            text += ' ';
            text += c.arguments;
        }
        text += '\n';
    }
    text += "The main job boots the game headless in virtual time and prints a transcript. Its options:\n";
    appendOptions(text, runOptionHelp());
    for (const Command& c : commands()) {
        if (c.options.empty()) continue;
        text += "Options of ";
        text += c.name;
        text += ":\n";
        appendOptions(text, c.options);
    }
    return text;
}

int printUsage() {
    // The flush has to precede the state test, or a write error could still be hidden in the
    // buffer.
    std::cout << usage() << std::flush;
    return std::cout ? 0 : 1;
}

int usageError(std::string_view problem) {
    std::cerr << "marbelquist: " << problem << '\n' << usage();
    return 2;
}

bool finishOutput() {
    std::cout.flush();
    // The stream's error state is sticky, so this also catches a write that failed earlier in the
    // run.
    if (std::cout) return true;
    std::cerr << "marbelquist: cannot write to standard output\n";
    return false;
}
