/*
 * Checks how game settings are filled from a saved record, written back and announced. Init obeys
 * the record's initialised flag, SetData ignores it, and SetDefaultData puts the defaults back.
 * IsLoaded and Loaded belong to the class and not to one object, so tests reach them without the
 * instance. ExpectDefaults holds the default values that several tests compare against.
 */
#include "framework/settings/GameSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/scene/GameObject.h"
#include "framework/settings/DefaultGameSettings.h"
#include "support/EngineFixture.h"

using Pelm::Settings::GameSettings;
using Pelm::Settings::GameSettingsData;

namespace {

class GameSettingsTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        settings = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }

    static void ExpectDefaults(const GameSettings& s) {
        EXPECT_EQ(s.FPS(), 60);
        EXPECT_TRUE(s.IsMusicOn());
        EXPECT_TRUE(s.IsSoundOn());
        EXPECT_TRUE(s.IsAutoLanguage());
        EXPECT_EQ(s.Language(), 10);
    }

    GameSettings* settings = nullptr;
};

TEST_F(GameSettingsTest, AnEmptyRecordGivesTheDefaultsEvenWithValuesInIt) {
    EXPECT_FALSE(GameSettings::IsLoaded());
    settings->Init(GameSettingsData{});
    ExpectDefaults(*settings);
    EXPECT_TRUE(GameSettings::IsLoaded());

    // The leading false marks the record as never initialised, so its other values are dropped:
    // FPS ends at 60 and not 30, Language at 10 and not 15.
    settings->Init(GameSettingsData{false, 30, false, false, false, 15});
    ExpectDefaults(*settings);
}

TEST_F(GameSettingsTest, AnInitialisedRecordIsRestoredAndWrittenBackInitialised) {
    // Apart from IsSoundOn, each value differs from its default, so falling back to the defaults
    // would fail these checks.
    settings->Init(GameSettingsData{true, 30, false, true, false, 37});
    EXPECT_EQ(settings->FPS(), 30);
    EXPECT_FALSE(settings->IsMusicOn());
    EXPECT_TRUE(settings->IsSoundOn());
    EXPECT_FALSE(settings->IsAutoLanguage());
    EXPECT_EQ(settings->Language(), 37);

    settings->SetIsSoundOn(false);
    const GameSettingsData data = settings->GetData();
    // The flag must be written as true, or the next Init would discard the player's values in
    // favour of the defaults.
    EXPECT_TRUE(data.IsInitialized);
    EXPECT_FALSE(data.IsSoundOn);
    EXPECT_EQ(data.Langauge, 37);
}

TEST_F(GameSettingsTest, TheRecordKeepsItsSavedKeysInOrder) {
    settings->Init(GameSettingsData{});
    EXPECT_EQ(Engine::ToJsonText(settings->GetData()),
              R"({"IsInitialized":true,"FPS":60,"IsMusicOn":true,"IsSoundOn":true,"IsAutoLanguage":true,"Langauge":10})");
    // A save file's language is read from the misspelt key only.
    const auto read = Engine::FromJsonText<GameSettingsData>(R"({"IsInitialized":true,"Language":15,"Langauge":28})");
    EXPECT_EQ(read.Langauge, 28);
}

TEST_F(GameSettingsTest, EveryInitRaisesLoadedWithTheSettings) {
    std::vector<GameSettings*> loaded;
    // Loaded is static and the handler captures a local vector, so the subscription must not
    // outlive this test.
    Pelm::ScopedConnection c = GameSettings::Loaded().Subscribe([&](GameSettings* s) { loaded.push_back(s); });
    settings->Init(GameSettingsData{});
    // The first record was uninitialised and this one is initialised; both raise the event, with
    // the same settings object.
    settings->Init(GameSettingsData{true, 60, true, true, true, 10});
    EXPECT_EQ(loaded, (std::vector<GameSettings*>{settings, settings}));
}

TEST_F(GameSettingsTest, SetDataIgnoresTheInitialisedFlagAndSetDefaultDataRestoresTheDefaults) {
    settings->SetData(GameSettingsData{false, 25, false, false, false, 21});
    EXPECT_EQ(settings->FPS(), 25);
    EXPECT_EQ(settings->Language(), 21);
    // Setting data does not count as loading, unlike Init, even though the values are already in
    // use.
    EXPECT_FALSE(GameSettings::IsLoaded());
    settings->SetDefaultData();
    ExpectDefaults(*settings);
}

TEST_F(GameSettingsTest, DefaultGameSettingsAppliesTheDefaultsAtCreation) {
    // Moves the settings away from the defaults first; otherwise the final check could pass
    // without the component doing anything.
    settings->SetData(GameSettingsData{true, 25, false, false, false, 21});
    Engine::GameObject::Create("Defaults")->AddComponent<Pelm::Settings::DefaultGameSettings>();
    EXPECT_TRUE(GameSettings::IsLoaded());
    ExpectDefaults(*settings);
}

}  // namespace
