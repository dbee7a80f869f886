/*
 * Loads audio clips from asset data and checks where their properties come from and how a bad file
 * is reported. A clip with a file takes its length from that file; one without takes the asset's
 * value. The error cases write their own broken files under a temporary assets root, point the
 * engine at it, and put the test assets back at the end.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/Paths.h"
#include "engine/data/Resources.h"

using Engine::AudioClip;
using Engine::AudioClipData;

namespace {

TEST(AudioClipTest, AClipOfAnAssetTakesItsLengthFromItsFileAndIsReadOnce) {
    const AudioClipData tap{"tap", 9.0f, "Audio/tap.ogg", false};
    const auto clip = AudioClip::Load(tap, "Audio/SoundListConfig");
    EXPECT_EQ(clip->name(), "tap");
    EXPECT_NEAR(clip->length(), 0.07, 1e-3);  // the file's, not the asset's 9
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_FALSE(clip->stream());
    EXPECT_TRUE(std::filesystem::exists(clip->file()));
    // Equal pointers, not just equal contents: the second load hands back the clip already made.
    EXPECT_EQ(AudioClip::Load(tap, "Audio/SoundListConfig"), clip);

    const auto music = AudioClip::Load({"island_theme", 0, "Audio/island_theme.ogg", true}, "Audio/MusicConfig");
    EXPECT_NEAR(music->length(), 64.0, 1e-3);
    EXPECT_TRUE(music->stream());

    // Without a file a clip is silent and as long as the asset says.
    const auto silent = AudioClip::Load({"quiet", 2.5f, "", false}, "Audio/SoundListConfig");
    EXPECT_TRUE(silent->file().empty());
    EXPECT_EQ(silent->length(), 2.5f);
}

TEST(AudioClipTest, AMissingOrBrokenFileIsAnAssetErrorNamingTheAsset) {
    const std::filesystem::path root = std::filesystem::path(Engine::Paths::PersistentDataPath()) / "clip-assets";
    std::filesystem::create_directories(root / "Audio");
    std::ofstream(root / "Audio/text.ogg") << "not a sound";
    // Opening a file for writing creates it, and the temporary closes it at once, so it has zero
    // bytes.
    std::ofstream(root / "Audio/empty.ogg");
    {
        // The first page of a real file alone: headers, no sound.
        std::ifstream whole(std::string(ISLE_TEST_ASSETS) + "/Audio/tap.ogg", std::ios::binary);
        std::string head(200, '\0');
        whole.read(head.data(), 58);
        head.resize(58);
        std::ofstream(root / "Audio/cut.ogg", std::ios::binary) << head;
    }
    // The root is set by a static call and outlives the test, so it is put back below.
    Engine::Paths::SetAssetsRoot(root.string());
    const struct Case {
        const char* file;
        const char* problem;
    } cases[] = {
        {"Audio/none.ogg", "missing"},
        {"Audio/text.ogg", "not an Ogg file"},
        {"Audio/empty.ogg", "not an Ogg file"},
        {"Audio/cut.ogg", "no sound in it"},
    };
    // Each message must name the asset, the file and the problem; a load that succeeds is itself a
    // failure.
    for (const Case& c : cases) {
        try {
            AudioClip::Load({"click", 0, c.file, false}, "Audio/SoundListConfig");
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Engine::AssetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("\"Audio/SoundListConfig\""), std::string::npos) << message;
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    std::filesystem::remove_all(root);
}

}  // namespace
