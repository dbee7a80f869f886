// Test entry point shared by every suite: assets from the source tree, a fresh
// data directory per test program, and the test thread as the main thread.
// Around every test, every registered reset runs, and an error logged while no
// LogCapture is listening fails the test (a test that expects one captures it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <system_error>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resets.h"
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

class TestIsolation : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Engine::Resets::RunAll();
        previous_ = Engine::Debug::SetSink([](Engine::LogType type, std::string_view message) {
            std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception)
                ADD_FAILURE() << "unexpected " << Prefix(type) << message;
        });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        Engine::Resets::RunAll();
        Engine::Debug::SetSink(std::move(previous_));
    }

private:
    static const char* Prefix(Engine::LogType type) {
        switch (type) {
            case Engine::LogType::Warning: return "warning: ";
            case Engine::LogType::Error: return "error: ";
            case Engine::LogType::Exception: return "exception: ";
            default: return "";
        }
    }

    Engine::Debug::Sink previous_;
};

// The program's own settings, put back around every test: the paths and the
// test thread as the main thread, with nothing queued for it.
std::string& DataPath() {
    static std::string path;
    return path;
}

void RestoreProgramSettings() {
    Engine::Paths::ResetForTests();
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    Engine::Paths::SetPersistentDataPath(DataPath());
    Engine::MainThread::ResetForTests();
    Engine::MainThread::MarkMainThread();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    DataDirectory data;
    DataPath() = data.Path();
    RestoreProgramSettings();
    Engine::Resets::Register(Engine::Resets::Stage::Services, &RestoreProgramSettings);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
    return RUN_ALL_TESTS();
}
