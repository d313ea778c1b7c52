// The recording host set up as the game's Java side: every class and static method the game calls,
// and the bridge class's native callbacks bound to the game.
#pragma once

#include <memory>

#include "host/RecordingJavaHost.h"

namespace host {

/// A recording host with the six host classes and all their methods declared, and the seven native
/// callbacks of the bridge class bound. Leave methods out of it to simulate an older host.
std::shared_ptr<RecordingJavaHost> makeGameJavaHost();

/// Binds the bridge class's native callbacks into a recording host.
void bindGameNatives(RecordingJavaHost& host);

}  // namespace host
