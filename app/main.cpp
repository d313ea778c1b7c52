// The runner: boots the headless engine in virtual time and prints a transcript, or runs one of
// its subcommands.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "app/MainJob.h"
#include "app/RunOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty()) {
        for (const Command& command : commands())
            if (command.name == args[0]) return command.run(std::span(args).subspan(1));
    }
    const ParsedRunOptions parsed = parseRunOptions(args);
    if (parsed.help) return printUsage();
    if (!parsed.problem.empty()) {
        if (parsed.showUsage) return usageError(parsed.problem);
        std::cerr << "marbelquist: " << parsed.problem << '\n';
        return 2;
    }
    return runMainJob(parsed.options);
}
