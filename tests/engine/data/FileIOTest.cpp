/*
 * Checks whole-file reads and writes in which a write either replaces the old file completely or
 * leaves it untouched. New text goes to a temporary file, whose name TemporaryPathFor derives from
 * the target, and is then renamed over the target. Failures are provoked with a throwing hook, a
 * leftover temporary file and targets that cannot be written. After each of them the tests look at
 * both the target and the temporary, since neither lost text nor litter is acceptable.
 */
#include "engine/data/FileIO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/data/Paths.h"

namespace {

using Engine::FileIO;
namespace fs = std::filesystem;

// Gives each test an empty folder of its own, cleared before as well as after, so that files left
// by an aborted run cannot change a result.
class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(Engine::Paths::PersistentDataPath()) / "fileio";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The hook is static and would outlive the test that set it, making writes in later tests
        // throw.
        FileIO::SetWriteHookForTests(nullptr);
        fs::remove_all(dir_);
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(FileIOTest, AMissingFileReadsAsNothing) {
    // A missing file gives nullopt, which callers can tell apart from an empty file, which gives
    // "". A missing folder on the way counts as a missing file too.
    EXPECT_EQ(FileIO::ReadAllText(PathOf("absent.txt")), std::nullopt);
    EXPECT_EQ(FileIO::ReadAllText(PathOf("no-dir/absent.txt")), std::nullopt);
}

TEST_F(FileIOTest, WrittenTextReadsBackExactly) {
    const std::string path = PathOf("save.txt");
    // The nul text passes its length, 3 + 1 + 6 = 10, because a plain literal would end at the
    // nul. The literal before "e" is split since e is a hex digit and would otherwise join the
    // \x9F escape.
    const std::string texts[] = {"", "plain", std::string("nul\0inside", 10), "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC",
                                 std::string(300000, 'x')};
    for (const auto& text : texts) {
        FileIO::WriteAllTextAtomic(path, text);
        EXPECT_EQ(FileIO::ReadAllText(path), text);
    }
    FileIO::WriteAllTextAtomic(path, "short", /*flush=*/false);
    EXPECT_EQ(FileIO::ReadAllText(path), "short");  // no old tail left
    EXPECT_FALSE(FileIO::Exists(FileIO::TemporaryPathFor(path)));
}

TEST_F(FileIOTest, AFileThatCannotBeReadThrowsWithItsPath) {
    const std::string path = PathOf("a-directory");
    // The path exists but is not a file with text, so the read must throw; nullopt would make it
    // look absent.
    fs::create_directories(path);
    try {
        (void)FileIO::ReadAllText(path);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

TEST_F(FileIOTest, AWriteThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = PathOf("save.txt");
    FileIO::WriteAllTextAtomic(path, "old text");
    // The hook throws in the middle of the write, before the rename, so the target still holds the
    // old text and the temporary is removed on the way out.
    FileIO::SetWriteHookForTests([] { throw std::runtime_error("disk pulled"); });

    EXPECT_THROW(FileIO::WriteAllTextAtomic(path, "new text that never lands"), std::runtime_error);

    EXPECT_EQ(FileIO::ReadAllText(path), "old text");
    EXPECT_FALSE(FileIO::Exists(FileIO::TemporaryPathFor(path)));
}

TEST_F(FileIOTest, ALeftoverTemporaryFromACrashIsHarmless) {
    const std::string path = PathOf("save.txt");
    FileIO::WriteAllTextAtomic(path, "old text");
    // What a crash halfway through a write leaves behind.
    std::ofstream(FileIO::TemporaryPathFor(path)) << "new te";

    EXPECT_EQ(FileIO::ReadAllText(path), "old text");
    // The leftover sits under the very name this write uses, so it has to be overwritten rather
    // than treated as an obstacle.
    FileIO::WriteAllTextAtomic(path, "newer text");
    EXPECT_EQ(FileIO::ReadAllText(path), "newer text");
    EXPECT_FALSE(FileIO::Exists(FileIO::TemporaryPathFor(path)));
}

TEST_F(FileIOTest, AFailedWriteNamesThePathAndChangesNothing) {
    // The target is a non-empty directory, so the rename fails.
    const std::string blocked = PathOf("blocked");
    fs::create_directories(fs::path(blocked) / "inside");
    // The two cases fail at different steps: the first only at the rename, with the temporary
    // already written, the second at the start, because there is no folder to write into.
    // WriteAllTextAtomic does not create that folder.
    const std::string cases[] = {blocked, PathOf("missing-dir/save.txt")};
    for (const auto& path : cases) {
        try {
            FileIO::WriteAllTextAtomic(path, "text");
            ADD_FAILURE() << "no exception for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_FALSE(FileIO::Exists(FileIO::TemporaryPathFor(path)));
    }
    EXPECT_TRUE(fs::is_directory(fs::path(blocked) / "inside"));
    EXPECT_FALSE(FileIO::Exists(PathOf("missing-dir")));
}

TEST_F(FileIOTest, ExistsRemoveAndCreateDirectories) {
    const std::string nested = PathOf("a/b/c");
    FileIO::CreateDirectories(nested);
    FileIO::CreateDirectories(nested);  // already there is fine
    EXPECT_TRUE(fs::is_directory(nested));

    const std::string file = nested + "/f.txt";
    EXPECT_FALSE(FileIO::Exists(file));
    FileIO::WriteAllTextAtomic(file, "x");
    EXPECT_TRUE(FileIO::Exists(file));
    EXPECT_TRUE(FileIO::Remove(file));
    EXPECT_FALSE(FileIO::Exists(file));
    // The result says whether a file was removed, so a second Remove returns false and does not
    // throw.
    EXPECT_FALSE(FileIO::Remove(file));

    FileIO::WriteAllTextAtomic(PathOf("plain"), "x");
    // A plain file stands where a folder is needed, so the folder below it can't be made.
    EXPECT_THROW(FileIO::CreateDirectories(PathOf("plain/sub")), std::runtime_error);
    EXPECT_THROW(FileIO::Remove(PathOf("a")), std::runtime_error);  // a directory is not a file
}

}  // namespace
