// Whole-file reading and durable replacement of a file, for the engine's data files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The outcome of reading a file.
struct FileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Failed;
    std::string contents;  ///< the whole file when read
    std::string error;     ///< why not, when missing or failed
};

/// Reads a regular file of at most `maxBytes` bytes, never blocking on a FIFO or a device. A path
/// that does not exist is Missing; anything but a regular file, an unreadable or an oversized file
/// is Failed.
FileRead readWholeFile(const std::string& path, std::size_t maxBytes);

/// Appends what `fd` gives to `contents` until its end, or until `contents` holds more than
/// `maxBytes`; answers 0, or the errno of the read that failed (a folder's is EISDIR).
int readToEnd(int fd, std::string& contents, std::size_t maxBytes = static_cast<std::size_t>(-1));

/// What replaceFileDurably does with a folder that does not exist.
enum class MissingFolder { Create, Refuse };
/// Who may read a file that replaceFileDurably writes.
enum class FileAccess {
    Private,  ///< the user alone
    Umask,    ///< as a new file of the process's (read and write, less the umask)
};

/// Replaces `path` with `contents` so that a crash or a failure at any point leaves either the old
/// file or the new one: a temporary file in the same folder is written and synced, renamed over
/// `path`, and the folder is synced; on a failure only the temporary file is removed. A `path`
/// that exists as anything but a regular file (a device, a FIFO, a folder) is left alone and
/// refused. Returns the empty text on success, else the reason.
std::string replaceFileDurably(const std::string& path, const std::string& contents,
                               MissingFolder folder = MissingFolder::Create, FileAccess access = FileAccess::Private);

/// Whether `name` (a file name without folder) has exactly the form of the temporary files that
/// replaceFileDurably makes beside `path`, so that clearing leftovers spares every other file.
bool isTemporaryFileNameFor(const std::string& path, std::string_view name);

}  // namespace engine
