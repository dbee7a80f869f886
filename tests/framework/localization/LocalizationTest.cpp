/*
 * Checks how the localization service picks a language, loads its table and answers lookups,
 * together with the game settings it reads from and writes to. Most tests write small tables to a
 * folder of their own, initialise the settings, create the service and then look at the text, the
 * two language codes, the log or the change event. The loaded language and the one kept in the
 * settings are separate values and may differ on purpose. Tables must be written before the
 * service is created, because creation already loads one.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "framework/EventRecorder.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/settings/GameSettingsData.h"

using Engine::LogCapture;
using Engine::LogType;
using Engine::SystemLanguage;
using Pelm::Localizations::DefaultLanguageDeterminant;
using Pelm::Localizations::ILocalization;
using Pelm::Settings::GameSettingsData;

namespace {

// Builds a table with the single key "greeting". The text is pasted into the JSON unescaped, so it
// must hold no quotes or backslashes.
std::string Table(const std::string& greeting) {
    return R"({"Values":[{"Key":"greeting","Value":")" + greeting + R"("}]})";
}

class LocalizationTest : public IsleTest::LocalizationTest {
protected:
    // Tables whose one text names their language.
    void WriteTables(std::initializer_list<const char*> names) {
        // Has to come first, since WriteLanguage writes into the folder that this call creates.
        UseOwnAssets();
        for (const char* name : names) WriteLanguage(name, Table(name));
    }
    // A lookup without a result shows up as "(null)", so it cannot be taken for an empty text.
    std::string Greeting(const Localization& l) { return l.GetValue("greeting").value_or("(null)"); }
};

TEST_F(LocalizationTest, GetValueGivesTheTextNullForAnEmptyKeyAndTheKeyWhenMissing) {
    CreateSettings()->Init(GameSettingsData{});
    Localization* localization = CreateLocalization();
    LogCapture log;
    // This test writes no tables, so the text comes from the shipped English asset.
    EXPECT_EQ(localization->GetValue("short.day"), "d");
    EXPECT_EQ(localization->GetValue(""), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());

    // A missing key is shown as itself and logged once, whereas the empty key above gives no value
    // and no warning.
    EXPECT_EQ(localization->GetValue("no.such.key"), "no.such.key");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "[Localization] Key Not Found: [no.such.key]");
}

TEST_F(LocalizationTest, KeysAreStoredLowerCasedByAsciiRulesAndLookedUpExactly) {
    UseOwnAssets();
    // A dotted capital I must become a plain "i" whatever the device culture.
    WriteLanguage("English", R"({"Values":[{"Key":"TITLE.Info","Value":"Hello"},{"Key":"Straße.ÄB","Value":"x"}]})");
    CreateSettings()->Init(GameSettingsData{});
    Localization* localization = CreateLocalization();
    LogCapture log;
    EXPECT_EQ(localization->GetValue("title.info"), "Hello");
    EXPECT_EQ(localization->GetValue("straße.Äb"), "x");  // only ASCII letters change
    // The stored key is "title.info" and the lookup does not lower-case its argument, so this one
    // misses, returns the key and causes the single warning counted below.
    EXPECT_EQ(localization->GetValue("TITLE.Info"), "TITLE.Info");
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST_F(LocalizationTest, ADuplicateKeyKeepsTheFirstEntryLogsItAndTheLoadCompletes) {
    UseOwnAssets();
    WriteLanguage("English", R"({"Values":[{"Key":"a","Value":"first"},{"Key":"A","Value":"second"},)"
                             R"({"Key":"b","Value":"after"}]})");
    CreateSettings()->Init(GameSettingsData{});
    // Capturing starts before the service is created, because the duplicate is reported during
    // that first load.
    LogCapture log;
    Localization* localization = CreateLocalization();
    EXPECT_EQ(localization->GetValue("a"), "first");
    EXPECT_EQ(localization->GetValue("b"), "after");
    // "a" and "A" become the same key once lower-cased. The second entry is dropped with one
    // error, and "b" after it is still read.
    ASSERT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "\"a\""));
    EXPECT_TRUE(log.Contains(LogType::Error, "Localization/English"));

    ValueRecorder<ILocalization*> changed(localization->LanguageChanged());
    // LoadLanguage raises the event even for the language already loaded, unlike SetLanguage. The
    // event arriving shows that the load ran to its end despite the duplicate.
    localization->LoadLanguage(10);
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(LocalizationTest, ABrokenAssetIsReportedWithItsPath) {
    UseOwnAssets();
    WriteLanguage("English", Table("English"));
    // The value is a number where the table expects a string, so the file is present but cannot be
    // read as a table.
    WriteLanguage("German", R"({"Values":[{"Key":"greeting","Value":5}]})");
    CreateSettings()->Init(GameSettingsData{});
    Localization* localization = CreateLocalization<DefaultLanguageDeterminant>();
    LogCapture log;
    localization->SetLanguage(15);
    EXPECT_TRUE(log.Contains(LogType::Error, "Localization/German"));
    // The language still changes to the requested one. Only a missing table falls back to English,
    // not a broken one.
    EXPECT_EQ(localization->Language(), 15);
}

TEST_F(LocalizationTest, AMissingLanguageLoadsEnglishButTheSettingsKeepTheRequest) {
    WriteTables({"English", "German"});
    GameSettings* settings = CreateSettings();
    settings->Init(GameSettingsData{});
    Localization* localization = CreateLocalization<DefaultLanguageDeterminant>();
    localization->SetLanguage(22);  // Japanese: no table
    // The service reports what it really loaded, while the settings keep 22, the language that was
    // asked for.
    EXPECT_EQ(localization->Language(), 10);
    EXPECT_EQ(settings->Language(), 22);
    EXPECT_EQ(Greeting(*localization), "English");

    localization->SetLanguage(15);
    EXPECT_EQ(localization->Language(), 15);
    EXPECT_EQ(settings->Language(), 15);
    EXPECT_EQ(Greeting(*localization), "German");
}

TEST_F(LocalizationTest, SettingTheCurrentLanguageDoesNothing) {
    WriteTables({"English", "German"});
    CreateSettings()->Init(GameSettingsData{});
    Localization* localization = CreateLocalization<DefaultLanguageDeterminant>();
    ValueRecorder<ILocalization*> changed(localization->LanguageChanged());
    // The service already holds 10 after creation, so no event is raised.
    localization->SetLanguage(10);
    EXPECT_EQ(changed.Count(), 0u);
    localization->SetLanguage(15);
    localization->SetLanguage(15);
    // Two calls with 15 give one event, as the second finds the language already set.
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(LocalizationTest, BeforeTheSettingsAreKnownItHoldsEnglishThenFollowsTheSettings) {
    WriteTables({"English", "Turkish"});
    Engine::Device::SetSystemLanguageOverride(SystemLanguage::Turkish);
    // Init is held back on purpose, so the service starts without knowing which language the
    // settings want.
    GameSettings* settings = CreateSettings();
    Localization* localization = CreateLocalization();
    EXPECT_EQ(Greeting(*localization), "English");
    // The code stays 0 although English texts are already served, which tells this waiting state
    // from a real choice of English, 10.
    EXPECT_EQ(localization->Language(), 0);

    ValueRecorder<ILocalization*> changed(localization->LanguageChanged());
    settings->Init(GameSettingsData{});
    EXPECT_EQ(localization->Language(), 37);
    EXPECT_EQ(settings->Language(), 37);
    EXPECT_EQ(Greeting(*localization), "Turkish");
    // Init raises the event exactly once and passes the service itself as the argument.
    EXPECT_EQ(changed.values, std::vector<ILocalization*>{localization});

    // Only the first Init is followed.
    settings->Init(GameSettingsData{true, 60, true, true, false, 10});
    // That second Init asked for 10 with the automatic choice off. Had it been followed, the
    // language would now be English.
    EXPECT_EQ(localization->Language(), 37);
}

TEST_F(LocalizationTest, TheDeviceOrTheChosenLanguageDecides) {
    WriteTables({"English", "Russian", "Turkish", "Japanese", "German"});
    // One start of the game: automatic and saved go into the settings, and device is the system
    // language. The expected results are table, the name of the table whose text is served, and
    // loaded, the resulting code.
    struct Case {
        bool automatic;
        int saved;
        SystemLanguage device;
        const char* table;
        int loaded;
    };
    const Case cases[] = {
        {true, 10, SystemLanguage::Japanese, "Japanese", 22},  // any device language with a table
        {true, 10, SystemLanguage::Korean, "English", 10},     // without one: English
        {true, 37, SystemLanguage::German, "German", 15},      // the saved choice does not matter
        {false, 3, SystemLanguage::German, "Russian", 30},     // Belarusian reads Russian
        {false, 22, SystemLanguage::German, "English", 10},    // a choice that is not shipped
        {false, 37, SystemLanguage::German, "Turkish", 37},
        {false, 10, SystemLanguage::German, "English", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "automatic " << c.automatic << ", saved " << c.saved);
        Engine::Application::ResetForTests();  // each case starts the game afresh
        // Drops the services and cached tables of the previous case, so that each case decides and
        // loads anew. The files written above stay in place for the whole loop.
        ResetStatics();
        Engine::Device::SetSystemLanguageOverride(c.device);
        GameSettings* settings = CreateSettings();
        settings->Init(GameSettingsData{true, 60, true, true, c.automatic, c.saved});
        // Here the settings are initialised before the service exists, so the right table must be
        // there as soon as creation returns.
        Localization* localization = CreateLocalization();
        EXPECT_EQ(Greeting(*localization), c.table);
        EXPECT_EQ(localization->Language(), c.loaded);
    }
}

TEST_F(LocalizationTest, TheDeviceLanguageIsSavedAsItIsEvenWithoutATable) {
    WriteTables({"English"});
    Engine::Device::SetSystemLanguageOverride(SystemLanguage::Japanese);
    GameSettings* settings = CreateSettings();
    settings->Init(GameSettingsData{});
    CreateLocalization();
    // Creating the service is enough to write the device language into the settings. Only English
    // can be loaded here, yet 22 is saved rather than the fallback 10.
    EXPECT_EQ(settings->Language(), 22);
}

TEST_F(LocalizationTest, AssetPathsFollowThePlatformNames) {
    // The path has no file extension, while the fixture writes the matching file as English.json.
    // No service is needed to ask for it.
    EXPECT_EQ(Localization::AssetPath(10), "Localization/English");
    EXPECT_EQ(Localization::AssetPath(40), "Localization/ChineseSimplified");
}

}  // namespace
