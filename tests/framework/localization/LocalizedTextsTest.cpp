// The label components and the plain localized values.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/EventRecorder.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/localization/LocalizationValue.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/localization/LocalizedValue.h"
#include "framework/settings/GameSettingsData.h"

using Engine::LogCapture;
using Engine::LogType;
using Engine::UI::Text;
using Pelm::Localizations::DefaultLanguageDeterminant;
using Pelm::Localizations::FormattedLocalizedTmp;
using Pelm::Localizations::FormattedLocalizedValue;
using Pelm::Localizations::LocalizedTmp;
using Pelm::Localizations::LocalizedValue;
using PelmLibrary::LocalizationValue;

namespace {

// Gives each test a running service in English and a German table with the same keys: "title" has
// no placeholder, "gold" has one and "trade" has three. Switching to 15 therefore changes each
// text visibly.
class LocalizedTextsTest : public IsleTest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // The folder and both tables must be ready before the service is created below, because it
        // loads its first table at that point.
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[{"Key":"title","Value":"Island"},)"
                                 R"({"Key":"gold","Value":"{0} gold"},{"Key":"trade","Value":"{0} for {1} in {2}"}]})");
        WriteLanguage("German", R"({"Values":[{"Key":"title","Value":"Insel"},)"
                                R"({"Key":"gold","Value":"{0} Gold"},{"Key":"trade","Value":"{0} gegen {1} in {2}"}]})");
        CreateSettings()->Init(Pelm::Settings::GameSettingsData{});
        localization = CreateLocalization<DefaultLanguageDeterminant>();
    }

    // A label object: inactive while it is put together, as in a scene.
    template <class Label>
    std::pair<Label*, Text*> MakeLabel(const std::string& key, bool activate = true) {
        Engine::GameObject* go = Engine::GameObject::Create("Label", true);
        go->SetActive(false);
        Text* text = go->AddComponent<Text>();
        Label* label = go->AddComponent<Label>();
        // Set while the object is inactive, so the first draw on activation already has its key.
        label->SetKeyLocalization(key);
        // With activate false the label has never been drawn, and the test can look at that state
        // or activate it later.
        if (activate) go->SetActive(true);
        return {label, text};
    }

    Localization* localization = nullptr;
};

TEST_F(LocalizedTextsTest, ALabelDrawsItsKeyAtCreationAndOnEveryLanguageChange) {
    auto [label, text] = MakeLabel<LocalizedTmp>("title");
    EXPECT_EQ(text->text(), "Island");
    localization->SetLanguage(15);
    EXPECT_EQ(text->text(), "Insel");
    label->SetValue("gold");
    // The plain label does no formatting, so the placeholder stays in the text as written.
    EXPECT_EQ(text->text(), "{0} Gold");
}

TEST_F(LocalizedTextsTest, NumbersAreShownAsTheyAreWithoutALookup) {
    auto [label, text] = MakeLabel<LocalizedTmp>("title");
    LogCapture log;
    label->SetValue(42);
    EXPECT_EQ(text->text(), "42");
    // Too large for 32 bits, so it shows that the full 64-bit value reaches the text.
    label->SetValue(std::int64_t{-9'000'000'000});
    EXPECT_EQ(text->text(), "-9000000000");
    label->SetValue(2.5);
    EXPECT_EQ(text->text(), "2.5");
    // A float keeps its own short form. Widened to double first, it would read
    // 0.10000000149011612.
    label->SetValue(0.1f);
    EXPECT_EQ(text->text(), "0.1");
    localization->SetLanguage(15);
    // A number replaces the key, so the language change must not bring "title" back.
    EXPECT_EQ(text->text(), "0.1");
    // Looking up "42" or "0.1" as a key would have logged a missing-key warning.
    EXPECT_TRUE(log.Entries().empty());
    label->SetValue("title");  // a key again
    EXPECT_EQ(text->text(), "Insel");
}

TEST_F(LocalizedTextsTest, ADisabledLabelCatchesUpWhenEnabledAgain) {
    auto [label, text] = MakeLabel<LocalizedTmp>("title");
    label->gameObject()->SetActive(false);
    localization->SetLanguage(15);
    // While inactive the label misses the change and keeps the old text; activation then draws it
    // in the current language.
    EXPECT_EQ(text->text(), "Island");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "Insel");
}

TEST_F(LocalizedTextsTest, LabelColourIsTheTextColour) {
    auto [label, text] = MakeLabel<LocalizedTmp>("title");
    const Engine::Color red{1, 0, 0, 1};
    label->SetColor(red);
    // The label passes the colour on to its Text, and reading it through the label gives the same
    // colour back.
    EXPECT_EQ(text->color().r, 1);
    EXPECT_EQ(label->Color().g, 0);
}

TEST_F(LocalizedTextsTest, ALabelNotYetDrawnReadsItsTextsColour) {
    // Neither label is ever activated, so reading the colour must not depend on anything set up at
    // the first draw.
    auto [plain, plainText] = MakeLabel<LocalizedTmp>("title", false);
    auto [formatted, formattedText] = MakeLabel<FormattedLocalizedTmp>("gold", false);
    plainText->SetColor(Engine::Color{0, 1, 0, 1});
    formattedText->SetColor(Engine::Color{0, 0, 1, 1});
    EXPECT_EQ(plain->Color().g, 1);
    EXPECT_EQ(formatted->Color().b, 1);
}

TEST_F(LocalizedTextsTest, AFormattedLabelGivenValuesBeforeCreationDrawsThemAtCreation) {
    auto [label, text] = MakeLabel<FormattedLocalizedTmp>("gold", false);
    label->SetValue(150);
    // The value is only kept for now; nothing is written to the Text until the label is activated.
    EXPECT_EQ(text->text(), "");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "150 gold");
    localization->SetLanguage(15);
    EXPECT_EQ(text->text(), "150 Gold");
}

TEST_F(LocalizedTextsTest, AFormattedLabelWithoutValuesShowsItsTextUnchanged) {
    auto [label, text] = MakeLabel<FormattedLocalizedTmp>("gold");
    // With no values given the text is left unformatted, as formatting it would fail for want of
    // an argument.
    EXPECT_EQ(text->text(), "{0} gold");
    label->SetValue("wood", "stone", "the market");
    EXPECT_EQ(text->text(), "wood gold");  // the extra values are not used by this text
    // The three values are kept from the call before, so the new key is drawn with them at once.
    label->SetKey("trade");
    EXPECT_EQ(text->text(), "wood for stone in the market");
}

TEST_F(LocalizedTextsTest, SetKeyWithoutResetWaitsForTheNextValue) {
    auto [label, text] = MakeLabel<FormattedLocalizedTmp>("title");
    label->SetKey("gold", false);
    EXPECT_EQ(label->Key(), "gold");
    // The new key is stored, but the text on screen is still that of the old one until SetValue
    // draws again.
    EXPECT_EQ(text->text(), "Island");
    label->SetValue(2.5);
    EXPECT_EQ(text->text(), "2.5 gold");
    // Passing true draws immediately, with the value 2.5 still held.
    label->SetKey("title", true);
    EXPECT_EQ(text->text(), "Island");  // a text without placeholders ignores the values
}

TEST_F(LocalizedTextsTest, LocalizedValueFollowsLanguageAndKey) {
    LocalizedValue value("title");
    CallCounter changed(value.Changed());
    EXPECT_EQ(value.Value(), "Island");
    // Neither construction nor reading raises the event.
    EXPECT_EQ(changed.count, 0);
    localization->SetLanguage(15);
    EXPECT_EQ(value.Value(), "Insel");
    value.SetKey("gold");
    EXPECT_EQ(value.Value(), "{0} Gold");
    // One for the language change and one for SetKey.
    EXPECT_EQ(changed.count, 2);
}

TEST_F(LocalizedTextsTest, FormattedLocalizedValueKeepsItsValueAcrossLanguages) {
    FormattedLocalizedValue value;
    CallCounter changed(value.Changed());
    value.SetKey("gold");
    // The missing value counts as an empty string here, so "{0} gold" becomes " gold". The
    // formatted label differs: without values it leaves "{0}" in place.
    EXPECT_EQ(value.Value(), " gold");  // no value yet
    // A caller that shows this value must read it again after SetValue, as no event announces the
    // new number.
    value.SetValue(5);
    EXPECT_EQ(value.Value(), "5 gold");
    localization->SetLanguage(15);
    EXPECT_EQ(value.Value(), "5 Gold");
    EXPECT_EQ(changed.count, 2);  // SetKey and the language change; SetValue raises nothing
}

TEST_F(LocalizedTextsTest, LocalizationValueFollowsTheLanguage) {
    LocalizationValue value("title");
    CallCounter changed(value.Changed());
    EXPECT_EQ(value.Value(), "Island");
    localization->SetLanguage(15);
    EXPECT_EQ(value.Value(), "Insel");
    EXPECT_EQ(changed.count, 1);
}

TEST_F(LocalizedTextsTest, ValuesLeaveTheServiceWhenDestroyed) {
    // Other handlers may already be attached, so the test compares against this count instead of
    // zero.
    const std::size_t before = localization->LanguageChanged().HandlerCount();
    {
        LocalizedValue a("title");
        FormattedLocalizedValue b;
        LocalizationValue c("title");
        // Each of the three value types attaches one handler when constructed, even the one that
        // has no key yet.
        EXPECT_EQ(localization->LanguageChanged().HandlerCount(), before + 3);
    }
    EXPECT_EQ(localization->LanguageChanged().HandlerCount(), before);
    // A handler left behind would now be called on an object that no longer exists.
    localization->SetLanguage(15);
}

TEST_F(LocalizedTextsTest, WithoutTheServiceValuesStayEmpty) {
    Engine::Object::Destroy(localization->gameObject());
    // Destruction is completed by the frame, so it must run before the values look for the
    // service.
    Frames(1);
    LocalizedValue value("title");
    // Without a service the result is an empty text rather than the key, which is what a missing
    // key would give.
    EXPECT_EQ(value.Value(), "");
    auto [label, text] = MakeLabel<LocalizedTmp>("title");
    EXPECT_EQ(text->text(), "");
}

}  // namespace
