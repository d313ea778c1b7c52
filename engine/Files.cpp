// File access for the engine's data files, through POSIX calls for the sync guarantees.
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string describeErrno(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Closes now; answers the errno of a failed close, else 0.
    int close() {
        if (fd_ < 0) return 0;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// mkostemp makes the file private; this gives it the mode a plain new file would get.
bool allowAsUmask(int fd) {
    // The umask can only be read by setting it; the callers that share files write from one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

}  // namespace

FileRead readWholeFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // Without O_NONBLOCK a FIFO with no writer would hang the open; the flag is harmless on a
    // regular file, and anything else is refused below.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.valid()) {
        // A folder in the path that is a file also means there is no such file.
        result.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Failed;
        result.error = describeErrno("cannot open", errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        result.error = describeErrno("cannot stat", errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    // Read to the end rather than trusting the size: the file may change under us.
    if (const int failed = readToEnd(file.get(), result.contents, maxBytes); failed != 0) {
        result.error = describeErrno("cannot read", failed);
        result.contents.clear();
        return result;
    }
    if (result.contents.size() > maxBytes) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        result.contents.clear();
        return result;
    }
    result.status = FileRead::Status::Read;
    return result;
}

int readToEnd(int fd, std::string& contents, std::size_t maxBytes) {
    char buffer[65536];
    while (contents.size() <= maxBytes) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    return 0;
}

namespace {

// mkostemp replaces the six Xs with letters and digits.
constexpr const char* kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

}  // namespace

bool isTemporaryFileNameFor(const std::string& path, std::string_view name) {
    const std::string prefix = std::filesystem::path(path).filename().string() + kTemporaryInfix;
    if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix)) return false;
    for (const char c : name.substr(prefix.size())) {
        if (!isLetterOrDigit(c)) return false;
    }
    return true;
}

std::string replaceFileDurably(const std::string& path, const std::string& contents, MissingFolder missingFolder,
                               FileAccess access) {
    const std::filesystem::path target(path);
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (missingFolder == MissingFolder::Create) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();
    }
    // A rename would put a file in place of a device node (or a FIFO) that is not ours to remove.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return "not a regular file";

    std::string temporary = path + kTemporaryInfix + std::string(kTemporaryUniqueLength, 'X');
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) return describeErrno("cannot create a temporary file", errno);

    std::string failure;
    if (access == FileAccess::Umask && !allowAsUmask(file.get())) {
        failure = describeErrno("cannot set the file's mode", errno);
    } else if (!writeAll(file.get(), contents)) {
        failure = describeErrno("cannot write", errno);
    } else if (::fsync(file.get()) != 0) {
        failure = describeErrno("cannot sync", errno);
    } else if (const int code = file.close(); code != 0) {
        failure = describeErrno("cannot close", code);
    } else if (::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = describeErrno("cannot rename", errno);
    }
    if (!failure.empty()) {
        file.close();
        ::unlink(temporary.c_str());
        return failure;
    }
    // The rename is durable only once the folder's entry is on disk.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.valid()) return describeErrno("cannot open folder to sync", errno);
    if (::fsync(directory.get()) != 0) return describeErrno("cannot sync folder", errno);
    return {};
}

}  // namespace engine
