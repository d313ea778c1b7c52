// The runner's transcript: one line per event, stamped with the engine's virtual time.
#pragma once

#include <ostream>
#include <string_view>

/// Writes lines "<seconds with three decimals> <kind> <details>".
class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    /// One line at the engine's current virtual time; `kind` is one word ("scene", "log", ...).
    void line(std::string_view kind, std::string_view details);

private:
    std::ostream& out_;
};
