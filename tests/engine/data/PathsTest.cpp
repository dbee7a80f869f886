#include "engine/data/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Engine::Paths;
namespace fs = std::filesystem;

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The test program puts its own paths back around every test.
class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::path(Paths::PersistentDataPath()) / "paths";
        fs::remove_all(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    fs::path scratch_;
};

TEST_F(PathsTest, TheDataDirectoryIsASettingCreatedOnFirstUse) {
    const std::string dir = (scratch_ / "set" / "deep").string();
    Paths::SetPersistentDataPath(dir);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(Paths::PersistentDataPath(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_THROW(Paths::SetPersistentDataPath(""), std::invalid_argument);
}

TEST_F(PathsTest, TheDefaultDataDirectoryFollowsXdgThenHome) {
    const std::string xdg = (scratch_ / "xdg").string();
    const std::string home = (scratch_ / "home").string();
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The folder is the name the application gives the game.
    const Case cases[] = {
        {xdg.c_str(), home.c_str(), xdg + "/some-game"},
        {nullptr, home.c_str(), home + "/.local/share/some-game"},
        {"", home.c_str(), home + "/.local/share/some-game"},
        {"relative/dir", home.c_str(), home + "/.local/share/some-game"},  // XDG paths must be absolute
    };
    for (const auto& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        ScopedEnv homeEnv("HOME", c.home);
        Paths::ResetForTests();  // each case starts from no settings at all
        Paths::SetProductName("some-game");
        EXPECT_EQ(Paths::PersistentDataPath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }

    {
        // No name from the application: no folder to guess.
        ScopedEnv homeEnv("HOME", home.c_str());
        Paths::ResetForTests();  // and so without a name
        EXPECT_THROW(Paths::PersistentDataPath(), std::runtime_error);
    }
    for (const char* bad : {"", "a/b", "..", "."}) EXPECT_THROW(Paths::SetProductName(bad), std::invalid_argument);

    ScopedEnv xdgEnv("XDG_DATA_HOME", nullptr);
    ScopedEnv homeEnv("HOME", nullptr);
    Paths::ResetForTests();  // a name, but neither variable
    Paths::SetProductName("some-game");
    EXPECT_THROW(Paths::PersistentDataPath(), std::runtime_error);
}

TEST_F(PathsTest, TheDefaultAssetsRootIsFoundBesideOrAboveTheExecutable) {
    Paths::ResetForTests();  // drops the test program's assets root to find the default
    // The test program lives one level below the build's assets link.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path expected = fs::exists(exeDir / "assets") ? exeDir / "assets" : exeDir.parent_path() / "assets";
    ASSERT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(fs::path(Paths::AssetsRoot()), expected);

    Paths::SetAssetsRoot("/some/where");
    EXPECT_EQ(Paths::AssetsRoot(), "/some/where");
}

}  // namespace
