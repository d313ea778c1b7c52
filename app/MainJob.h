// The runner's main job: the game booted as a phone's host boots it, run in virtual time, with a
// transcript of everything it records.
#pragma once

#include "app/RunOptions.h"

/// Boots the engine and prints the transcript of `options.seconds` virtual seconds on stdout.
/// 0 when done; 1, with one line on stderr, when the transcript or a picture could not be written or the
/// store's last flush failed. A SIGTERM or SIGINT stops the run at the end of its frame, with the
/// transcript written, and then ends the process by that signal.
int runMainJob(const RunOptions& options);
