/*
 * Pins down a cloud store and a sign-in that answer every tested request with failure. The cloud
 * tests subscribe first and then call Load or Save, since the answer arrives inside the call. The
 * sign-in test activates its component, tries to connect again, and then uses the store that the
 * component hands out. One test fixes the clock, which the fixture releases afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/EventRecorder.h"
#include "framework/services/playservices/CloudSave.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "support/EngineFixture.h"

namespace {

using Pelm::PlayServices::CloudSave;
using Pelm::PlayServices::GooglePlayServices;
using Pelm::Saving::SaveLoadState;

class PlayServicesTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Without this, the fixed time set by one test would still hold for tests that run later
        // in the same process.
        Engine::Clock::ClearOverride();
    }
};

TEST_F(PlayServicesTest, TheCloudStoreAnswersEveryRequestWithAnAuthenticationErrorAtOnce) {
    CloudSave cloud;
    std::vector<std::pair<SaveLoadState, std::string>> loaded;
    auto connection = cloud.Loaded().Subscribe(
        [&](SaveLoadState state, const std::string& text) { loaded.emplace_back(state, text); });
    ValueRecorder<SaveLoadState> saved(cloud.Saved());
    cloud.SetState(true);
    // Active does not mean signed in: the store reports itself active and still answers with an
    // authentication error.
    EXPECT_TRUE(cloud.IsActive());
    cloud.Load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].first, SaveLoadState::AuthenticationError);
    EXPECT_EQ(loaded[0].second, "");
    cloud.Save(R"({"IsNew":false})");
    cloud.Load();
    // One Save gives one answer here, although Load was called twice; the two requests answer
    // through separate events.
    EXPECT_EQ(saved.values, std::vector<SaveLoadState>{SaveLoadState::AuthenticationError});
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].second, "");  // nothing was stored
    // Not on the device either: the stand-in writes no file under the cloud save's name.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Engine::Paths::PersistentDataPath()) /
                                         CloudSave::_fileName));
}

TEST_F(PlayServicesTest, ThePlayTimeCountsFromTheStartOf2000) {
    // One day and 30 seconds after midnight on 1 January 2000, so the expected total is 86400 + 30
    // = 86430 seconds.
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2000, 1, 2, 0, 0, 30));
    CloudSave cloud;
    EXPECT_DOUBLE_EQ(cloud.GetTotalPlayTime().TotalSeconds(), 86400 + 30);
}

TEST_F(PlayServicesTest, TheSignInNeverInitialisesAndItsCloudStoreFails) {
    Engine::GameObject* object = Engine::GameObject::Create("PlayServices");
    // Held inactive so that HasAnswered can be read before the attempt that activation starts.
    object->SetActive(false);
    auto* services = object->AddComponent<GooglePlayServices>();
    EXPECT_FALSE(services->HasAnswered());
    object->SetActive(true);
    EXPECT_TRUE(services->HasAnswered());  // the attempt failed at once
    // Attached after activation, so the counter covers Connect and the three frames; IsInitialized
    // below also covers what happened before.
    CallCounter initialized(services->Initialized());
    services->Connect();
    Frames(3);
    EXPECT_EQ(initialized.count, 0);
    EXPECT_FALSE(services->IsInitialized());
    EXPECT_FALSE(services->IsAuthenticated());
    ValueRecorder<SaveLoadState> saved(services->CloudSaveLoad().Saved());
    services->CloudSaveLoad().Save("text");
    EXPECT_EQ(saved.values, std::vector<SaveLoadState>{SaveLoadState::AuthenticationError});
}

}  // namespace
