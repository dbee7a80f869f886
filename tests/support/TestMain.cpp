// Test entry point shared by every suite: assets from the source tree, a fresh
// data directory per test program, and the test thread as the main thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/MainThread.h"
#include "engine/data/Paths.h"

namespace {

// Removes the data directory when the program ends.
class DataDirectory {
public:
    DataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "isleworks-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(2);
        }
        path_ = pattern;
    }
    ~DataDirectory() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    DataDirectory data;
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    Engine::Paths::SetPersistentDataPath(data.Path());
    Engine::MainThread::MarkMainThread();
    return RUN_ALL_TESTS();
}
