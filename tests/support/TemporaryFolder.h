// A fresh folder for a test's files, removed with the object. Names are unique, since the tests of
// several builds and worktrees may run at once.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace mqtest {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (base() / "mq-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;

private:
    // Memory-backed when the machine has it: every settings flush syncs twice, which costs
    // milliseconds on a disk and nothing there. TMPDIR, when set, still decides.
    static std::filesystem::path base() {
        const char* chosen = ::getenv("TMPDIR");
        if ((chosen == nullptr || *chosen == '\0') && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }
};

}  // namespace mqtest
