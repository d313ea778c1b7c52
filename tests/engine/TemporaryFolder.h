// A fresh folder under the system's temporary folder, removed with the object. Names are unique,
// since the tests of several builds and worktrees may run at once.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace engine::testing {

struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace engine::testing
