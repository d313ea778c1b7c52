// Checks for programmer errors that stay on in every build, the optimised ones included.
#pragma once

namespace engine::detail {
/// Prints the failed check and aborts; never returns.
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

/// Aborts with a message when `condition` is false: misuse of the engine, never bad outside data.
#define MQ_ASSERT(condition, message)                                                       \
    do {                                                                                    \
        if (!(condition)) ::engine::detail::assertionFailed(#condition, message, __FILE__, __LINE__); \
    } while (false)
