// The runner's transcript.
#include "app/Transcript.h"

#include <cstdio>

#include "engine/Engine.h"

void Transcript::line(std::string_view kind, std::string_view details) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Engine::get().getClock());
    out_ << time << ' ' << kind;
    if (!details.empty()) out_ << ' ' << details;
    out_ << '\n';
}
