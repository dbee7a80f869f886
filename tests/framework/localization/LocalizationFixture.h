// A clean engine with the settings and localization services, reading either
// the shipped language assets or small tables written by the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/data/Paths.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "framework/localization/LanguageDeterminant.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/time/TimeConvertor.h"
#include "support/EngineFixture.h"

namespace IsleTest {

class LocalizationTest : public EngineTest {
protected:
    using GameSettings = Pelm::Settings::GameSettings;
    using Localization = Pelm::Localizations::Localization;

    void SetUp() override {
        EngineTest::SetUp();
        savedAssets_ = Engine::Paths::AssetsRoot();
        Engine::Device::SetSystemLanguageOverride(Engine::SystemLanguage::English);
    }
    void TearDown() override {
        EngineTest::TearDown();
        if (ownAssets_.empty()) return;
        // The tables cached from the test's own folder must not reach the next test.
        Engine::Paths::SetAssetsRoot(savedAssets_);
        Engine::Resources::ClearCache();
        std::filesystem::remove_all(ownAssets_);
    }

    // Switches to an empty assets folder of this test's own.
    void UseOwnAssets() {
        ownAssets_ = std::filesystem::path(Engine::Paths::PersistentDataPath()) / "localization-assets";
        std::filesystem::remove_all(ownAssets_);
        std::filesystem::create_directories(ownAssets_ / "Localization");
        Engine::Paths::SetAssetsRoot(ownAssets_.string());
        Engine::Resources::ClearCache();
    }
    void WriteLanguage(const std::string& name, const std::string& json) {
        std::ofstream(ownAssets_ / "Localization" / (name + ".json")) << json;
    }

    // Active at once: the components are awoken and enabled as the call returns.
    GameSettings* CreateSettings() { return Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>(); }

    template <class Determinant = Pelm::Localizations::MobileLanguageDeterminant>
    Localization* CreateLocalization() {
        Engine::GameObject* go = Engine::GameObject::Create("Localization");
        go->SetActive(false);
        auto* determinant = go->AddComponent<Determinant>();
        auto* localization = go->AddComponent<Localization>();
        localization->SetLanguageDeterminant(determinant);
        go->SetActive(true);
        return localization;
    }

    // For a test that starts the services afresh within itself.
    static void ResetStatics() {
        GameSettings::ResetForTests();
        Localization::ResetForTests();
        Pelm::Time::TimeConvertor::ResetForTests();
        Engine::Resources::ClearCache();
    }

private:
    std::string savedAssets_;
    std::filesystem::path ownAssets_;
};

}  // namespace IsleTest
