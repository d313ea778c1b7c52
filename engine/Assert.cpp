// Reporting of failed programmer-error checks.
#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

// Prints the failure to stderr as file:line, flushes because abort need not flush streams, then
// ends the process.
void assertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine::detail
