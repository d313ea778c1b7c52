// The runner: boots the headless engine in virtual time and prints a transcript.
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands.h"

namespace {

int usageError() {
    std::cerr << usage();
    return 2;
}

bool parseSeconds(std::string_view text, double& seconds) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
    return ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    RunOptions options;
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        if (i + 1 >= args.size()) return usageError();
        if (args[i] == "--seconds") {
            if (!parseSeconds(args[++i], options.seconds)) return usageError();
        } else if (args[i] == "--store") {
            options.storeDir = std::string(args[++i]);
        } else {
            return usageError();
        }
    }
    if (i == args.size()) return runMainJob(options);
    for (const Command& command : commands())
        if (command.name == args[i]) return command.run(options, std::span(args).subspan(i + 1));
    return usageError();
}
