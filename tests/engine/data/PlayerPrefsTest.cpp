/*
 * Checks the preferences, which live in static memory, are loaded from prefs.json in the data
 * folder and go back there only through Save. ResetForTests forgets what is in memory, so the next
 * access reads the file again as a new run of the program would. The tests use that to tell what
 * was merely set from what was stored. A file that can't be used is renamed with a .broken ending,
 * and the preferences then start empty.
 */
#include "engine/data/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"

namespace {

using Engine::FileIO;
using Engine::PlayerPrefs;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Engine::Paths::PersistentDataPath();
        dir_ = fs::path(saved_) / "prefs";
        fs::remove_all(dir_);
        // Points the whole program's data folder at a private one, so that the prefs.json used
        // here is not shared with other tests. The folder was only deleted above, not created
        // again.
        Engine::Paths::SetPersistentDataPath(dir_.string());
    }
    void TearDown() override {
        // The setting goes back first, so it does not name a folder that is about to be deleted.
        Engine::Paths::SetPersistentDataPath(saved_);
        fs::remove_all(dir_);
    }
    std::string File() const { return (dir_ / "prefs.json").string(); }
    // Plants a file without going through PlayerPrefs. The stream is a temporary that closes at
    // the end of the statement, so the text is on disk before the method returns.
    void WriteFile(const std::string& text) {
        fs::create_directories(dir_);
        std::ofstream(File()) << text;
    }

    std::string saved_;
    fs::path dir_;
};

TEST_F(PlayerPrefsTest, ValuesHaveDefaultsAndKeepTheirKind) {
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Ada");
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    // A key holds one kind; asking for another gives the default.
    EXPECT_EQ(PlayerPrefs::GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "d"), "d");
    // Setting a key again replaces its kind along with its value: "count" was an int, and from
    // here GetInt gives only the default.
    PlayerPrefs::SetString("count", "three");
    EXPECT_EQ(PlayerPrefs::GetInt("count", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("count"), "three");
}

TEST_F(PlayerPrefsTest, SaveWritesTheFileAndALaterRunReadsIt) {
    PlayerPrefs::SetInt("count", -7);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("name", "Gr\xC3\xBC\xC3\x9F" "e");
    EXPECT_FALSE(FileIO::Exists(File()));  // nothing is written before Save
    PlayerPrefs::Save();
    // Keys come out sorted, not in the order they were set. 0.1f is written as 0.1 and not with
    // the digits of its nearest double, and 2.0 keeps its decimal point, without which it would
    // read back as an int and GetFloat would return the default.
    EXPECT_EQ(FileIO::ReadAllText(File()), R"({"count":-7,"name":"Grüße","volume":0.1,"whole":2.0})");

    PlayerPrefs::ResetForTests();  // a later run: the prefs come from the file
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Gr\xC3\xBC\xC3\x9F" "e");
}

TEST_F(PlayerPrefsTest, DeletingKeys) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    PlayerPrefs::DeleteKey("never");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::ResetForTests();  // a later run reads the file
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));  // DeleteAll reaches the file only through Save
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    PlayerPrefs::ResetForTests();  // and a later run again
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndThePrefsStartEmpty) {
    // In turn: text cut short, an array at the top, an empty file, a value of an unsupported kind,
    // an integer above the int limit of 2147483647, and nesting too deep to parse. The last holds
    // a good "count" as well, but one bad entry rejects the whole file.
    const std::string damaged[] = {"{\"count\":",
                                   "[1,2]",
                                   "",
                                   R"({"count":[1]})",
                                   R"({"big":5000000000})",
                                   "{\"count\":1,\"deep\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        WriteFile(text);
        PlayerPrefs::ResetForTests();  // each case is a run that reads its own file
        // Opened after the reset and before the first access, because the file is read, and the
        // error logged, by the HasKey call below.
        Engine::LogCapture log;

        EXPECT_FALSE(PlayerPrefs::HasKey("count"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "prefs.json"));
        EXPECT_FALSE(FileIO::Exists(File()));
        // The damaged text is kept byte for byte. From the second case on, a .broken file from the
        // case before is already there and has to be replaced.
        EXPECT_EQ(FileIO::ReadAllText(File() + ".broken"), text);

        PlayerPrefs::SetInt("count", 1);
        PlayerPrefs::Save();
        EXPECT_EQ(FileIO::ReadAllText(File() + ".broken"), text);  // the damaged copy stays
    }
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreSavedAsZeroAndLogged) {
    Engine::LogCapture log;
    // JSON has no way to write NaN, so 0.0 is stored in its place, and the logged error names the
    // key to help find the caller.
    PlayerPrefs::SetFloat("bad", std::nanf(""));
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad"));
    EXPECT_EQ(FileIO::ReadAllText(File()), R"({"bad":0.0})");
}

}  // namespace
