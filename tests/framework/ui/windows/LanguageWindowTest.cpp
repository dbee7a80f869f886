/*
 * Checks the window in which a player picks a language or hands the choice to the device. Start
 * builds settings, localization and a window with a device entry and three language entries, then
 * opens it. Clicking an entry should update the automatic flag and the language in the settings,
 * load the table and move the mark. The tests compare those results with the marks, in which the
 * device entry comes first. Language numbers follow from the results: 10 is English, 15 German, 30
 * Russian.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "framework/ui/windows/LanguageWindow.h"

using namespace Engine;
using namespace Pelm::UI::Windows;
using Pelm::Localizations::Languages;
using Pelm::Switches::ButtonSwitch;

namespace {

// Tables for English, German and Russian only.
class LanguageWindowTest : public IsleTest::LocalizationTest {
protected:
    // The tables are written here, before Start creates the localization, so the loaded language
    // can be found. Other languages have no table, which the fallback test relies on.
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[{"Key":"hello","Value":"Hello"}]})");
        WriteLanguage("German", R"({"Values":[{"Key":"hello","Value":"Hallo"}]})");
        WriteLanguage("Russian", R"({"Values":[{"Key":"hello","Value":"Privet"}]})");
    }

    // Not part of SetUp because a device language override has to be in force before the
    // localization is created. The language argument is the saved choice, and it yields to the
    // device language when isAutoLanguage is true.
    void Start(bool isAutoLanguage, int language) {
        settings = CreateSettings();
        Pelm::Settings::GameSettingsData data;
        data.IsInitialized = true;
        data.IsAutoLanguage = isAutoLanguage;
        data.Langauge = language;
        settings->Init(data);
        localization = CreateLocalization();
        // Subscribed after the localization exists, so loads counts later language changes and not
        // the first load.
        languageChanged = localization->LanguageChanged().Subscribe([this](auto*) { ++loads; });

        auto* go = GameObject::Create("LanguageWindow", true);
        go->SetActive(false);
        go->AddComponent<InstantWindowAnimation>();
        window = go->AddComponent<LanguageWindow>();
        // Made before the language entries, which puts its mark at index 0. The mark of entries[i]
        // is therefore marks[i + 1].
        device = MakeEntry<SystemLanguageItem>(go, deviceButton);
        std::vector<Ref<LanguageItem>> items;
        for (Languages l : {Languages::English, Languages::German, Languages::Russian}) {
            UI::Button* b = nullptr;
            auto* item = MakeEntry<LanguageItem>(go, b);
            item->SetLanguage(l);
            items.emplace_back(item);
            entries.push_back(item);
            entryButtons.push_back(b);
        }
        window->SetSystemLanguageItem(device);
        window->SetLanguageItems(items);
        // Opened last, when the window already has its device item and its language items.
        window->Open();
    }

    // Builds an entry of the wanted item type and returns its button through the reference, so
    // that a test can click it. The mark is also appended to marks, so the order of calls decides
    // the order Marks reports.
    template <class Item>
    Item* MakeEntry(GameObject* parent, UI::Button*& button) {
        auto* go = GameObject::Create("entry", parent->transform(), true);
        button = go->AddComponent<UI::Button>();
        auto* mark = go->AddComponent<ButtonSwitch>();
        mark->SetButton(button);
        marks.push_back(mark);
        auto* item = go->AddComponent<Item>();
        item->SetSelectButton(mark);
        return item;
    }

    // Which entries show as selected: the device entry first.
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (auto* m : marks) out.push_back(m->IsOn());
        return out;
    }

    Pelm::Settings::GameSettings* settings = nullptr;
    Pelm::Localizations::Localization* localization = nullptr;
    LanguageWindow* window = nullptr;
    SystemLanguageItem* device = nullptr;
    UI::Button* deviceButton = nullptr;
    std::vector<LanguageItem*> entries;
    std::vector<UI::Button*> entryButtons;
    std::vector<ButtonSwitch*> marks;
    int loads = 0;
    Pelm::ScopedConnection languageChanged;
};

}  // namespace

TEST_F(LanguageWindowTest, WithAutomaticLanguageOnlyTheDeviceEntryIsSelected) {
    Device::SetSystemLanguageOverride(SystemLanguage::German);
    // The saved 30 is Russian, yet 15 is loaded: with the automatic flag on, the device's German
    // wins and no language entry is marked.
    Start(true, 30);
    EXPECT_EQ(localization->Language(), 15);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false}));
}

// One click has to do four things: turn automatic off, load the table, save 30 in the settings and
// move the mark from the device entry to index 3.
TEST_F(LanguageWindowTest, PickingALanguageTurnsAutomaticOffAndLoadsIt) {
    Start(true, 10);
    entryButtons[2]->Click();  // Russian
    EXPECT_FALSE(settings->IsAutoLanguage());
    EXPECT_EQ(localization->Language(), 30);
    EXPECT_EQ(settings->Language(), 30);
    EXPECT_EQ(localization->GetValue("hello"), "Privet");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(LanguageWindowTest, PickingTheLoadedLanguageLoadsNothing) {
    Start(true, 10);  // the device is English
    // The count is compared with its value before the click, so the test doesn't depend on whether
    // opening the window raised a change. English is already loaded, and the click just swaps the
    // device mark for the English one.
    const int before = loads;
    entryButtons[0]->Click();
    EXPECT_EQ(loads, before);
    EXPECT_FALSE(settings->IsAutoLanguage());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(LanguageWindowTest, TheDeviceEntryOnADeviceWithoutATableLoadsEnglish) {
    Device::SetSystemLanguageOverride(SystemLanguage::Japanese);
    // Starts with automatic off and German saved, which marks index 2. The click then asks for
    // Japanese, finds no table and ends at 10, but the mark goes to the device entry and not to
    // English.
    Start(false, 15);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, false}));
    deviceButton->Click();
    EXPECT_TRUE(settings->IsAutoLanguage());
    EXPECT_EQ(localization->Language(), 10);
    EXPECT_EQ(localization->GetValue("hello"), "Hello");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(LanguageWindowTest, AClosedWindowNoLongerListens) {
    Start(true, 10);
    window->Close();
    // Selects the entry directly, past its button, so it is the window that must have stopped
    // reacting: language and automatic flag stay as they were.
    entries[1]->Select();
    EXPECT_EQ(localization->Language(), 10);
    EXPECT_TRUE(settings->IsAutoLanguage());
}
