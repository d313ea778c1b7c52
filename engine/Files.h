// Whole-file reading and durable replacement of a file, for the engine's data files.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// The outcome of reading a file.
struct FileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Failed;
    std::string contents;  ///< the whole file when read
    std::string error;     ///< why not, when missing or failed
};

/// Reads a regular file of at most `maxBytes` bytes. A path that does not exist is Missing; a
/// folder, an unreadable or an oversized file is Failed.
FileRead readWholeFile(const std::string& path, std::size_t maxBytes);

/// Replaces `path` with `contents` so that a crash at any point leaves either the old file or the
/// new one: a temporary file in the same folder is written and synced, renamed over `path`, and the
/// folder is synced. The folder is created when missing; the file is private to the user.
/// Returns the empty text on success, else the reason.
std::string replaceFileDurably(const std::string& path, const std::string& contents);

/// The prefix of the temporary files that replaceFileDurably makes beside `path`.
std::string temporaryPrefixFor(const std::string& path);

}  // namespace engine
