/*
 * Writes small JSON files into an assets folder of its own and checks how Resources finds them,
 * turns them into records, caches them and reports broken ones. The assets root and the cache are
 * shared by the whole process, so the fixture switches the root and empties the cache before each
 * test and puts the root back afterwards. A test first writes its files, then loads them by a path
 * without the extension. Since loaded assets stay cached, a file changed later is seen only by
 * another type or after the cache is cleared.
 */
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Paths.h"

namespace ResourcesTest {

// The type and field names are part of an expected error message, "PriceConfig.Price", so renaming
// either one changes that test.
struct PriceConfig {
    int Id = 0;
    double Price = 0;
};
ISLE_RECORD(PriceConfig, Id, Price);

struct NameConfig {
    std::string Name;
};
ISLE_RECORD(NameConfig, Name);

}  // namespace ResourcesTest

namespace {

using Engine::AssetError;
using Engine::Resources;
using ResourcesTest::NameConfig;
using ResourcesTest::PriceConfig;
namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root has to be saved before SetAssetsRoot replaces it, or TearDown would have
        // nothing to go back to.
        saved_ = Engine::Paths::AssetsRoot();
        root_ = fs::path(Engine::Paths::PersistentDataPath()) / "assets";
        // Removes files a run may have left behind if it ended before its TearDown.
        fs::remove_all(root_);
        Engine::Paths::SetAssetsRoot(root_.string());
        // The tests reuse the same root, so an asset cached under the same path earlier could
        // otherwise hide the file written now.
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Engine::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    // The path is relative to the root, so "Resources/" has to be given where it is wanted. An
    // existing file is overwritten. The temporary stream closes at the end of its statement, which
    // puts the text on disk before the next load.
    void Write(const std::string& relative, const std::string& text) {
        const fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::string saved_;
    fs::path root_;
};

TEST_F(ResourcesTest, LoadsFromResourcesThenFromTheRoot) {
    Write("Resources/Data/Gold.json", R"({"Id":1,"Price":2.5})");
    Write("Localization/English.json", R"({"Name":"English"})");
    Write("Resources/Both.json", R"({"Name":"inside"})");
    Write("Both.json", R"({"Name":"outside"})");

    auto gold = Resources::Load<PriceConfig>("Data/Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->Id, 1);
    EXPECT_EQ(gold->Price, 2.5);
    auto english = Resources::Load<NameConfig>("Localization/English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->Name, "English");
    // Both files exist, and "inside" shows that the Resources folder is searched before the root.
    EXPECT_EQ(Resources::Load<NameConfig>("Both")->Name, "inside");

    // A missing asset gives null rather than an AssetError, which is kept for files that exist but
    // can't be read as the record.
    EXPECT_EQ(Resources::Load<PriceConfig>("Data/Missing"), nullptr);
    EXPECT_EQ(Resources::LoadText("Data/Gold"), R"({"Id":1,"Price":2.5})");
    EXPECT_EQ(Resources::LoadText("Data/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, AssetsAreLoadedOncePerTypeAndPath) {
    Write("Resources/Shared.json", R"({"Id":3,"Name":"three"})");
    auto first = Resources::Load<PriceConfig>("Shared");
    // Changes the file behind the cache. PriceConfig must keep returning the object with Id 3,
    // while NameConfig, not loaded yet, gets the new text "four".
    Write("Resources/Shared.json", R"({"Id":4,"Name":"four"})");
    EXPECT_EQ(Resources::Load<PriceConfig>("Shared"), first);
    EXPECT_EQ(Resources::Load<PriceConfig>("Shared")->Id, 3);

    // Another type reads the same file on its own.
    EXPECT_EQ(Resources::Load<NameConfig>("Shared")->Name, "four");

    Resources::ClearCache();
    auto fresh = Resources::Load<PriceConfig>("Shared");
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->Id, 4);
}

TEST_F(ResourcesTest, ABrokenAssetNamesItsPathAndField) {
    Write("Resources/Data/Bad.json", R"({"Id":1,"Price":"cheap"})");
    Write("Resources/Data/NotJson.json", R"({"Id":)");
    Write("Resources/Data/Deep.json", "{\"Id\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
    struct Case {
        const char* path;
        const char* fragment;
    };
    // Each message has to contain the asset's path as well as the fragment, so that a broken file
    // can be found from the log alone.
    const Case cases[] = {
        {"Data/Bad", "PriceConfig.Price: expected a number, got string"},
        {"Data/NotJson", "not valid JSON"},
        {"Data/Deep", "nests deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        try {
            (void)Resources::Load<PriceConfig>(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
}

// The files are written out of order on purpose. The upper-case C sorts before a and b by
// character code, 67 against 97 and 98, which gives the Ids 0, 1, 2. The text file and the
// subfolder must not add to the three.
TEST_F(ResourcesTest, LoadAllTakesTheJsonFilesOfAFolderInNameOrder) {
    Write("Resources/Products/b.json", R"({"Id":2})");
    Write("Resources/Products/a.json", R"({"Id":1})");
    Write("Resources/Products/C.json", R"({"Id":0})");
    Write("Resources/Products/notes.txt", "not an asset");
    Write("Resources/Products/Deeper/d.json", R"({"Id":9})");

    for (const char* folder : {"Products", "Products/"}) {
        const auto all = Resources::LoadAll<PriceConfig>(folder);
        ASSERT_EQ(all.size(), 3u) << folder;
        EXPECT_EQ(all[0]->Id, 0);
        EXPECT_EQ(all[1]->Id, 1);
        EXPECT_EQ(all[2]->Id, 2);
    }
    // Loaded through the same cache as single loads.
    EXPECT_EQ(Resources::LoadAll<PriceConfig>("Products")[1], Resources::Load<PriceConfig>("Products/a"));
    // A folder that doesn't exist gives an empty list, not an error.
    EXPECT_TRUE(Resources::LoadAll<PriceConfig>("Nowhere").empty());
}

}  // namespace
