// The inspiration window and the small windows as the backend draws them in the live game scene: the
// inspiration rows with a running one in the first slot, the settings window with the language window
// over it, the bonus-code window with its result, the rate window with its reward and the help window.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"
#include "framework/ui/windows/LanguageWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// Each test starts the live scene, brings one window up, settles, draws, and then checks named
// parts of the drawn frame. Two windows are reached by pressing a HUD button, the language window
// by pressing inside the settings window, and the rest by calling Open on the window itself.
// Windows are found by type and their parts by slash-separated object names, so renaming an object
// in the scene means changing the path here. A check made before Draw would still see the earlier
// frame.
class InspirationSettingsPixels : public IsleTest::WindowPixels {
protected:
};

TEST_F(InspirationSettingsPixels, TheInspirationWindowShowsItsRowsAndTheRunningOneInItsSlot) {
    Start();
    // The inspiration is activated in the model before the window opens, so the window has a
    // running one to show from the start. It is the only one this test activates, so it takes
    // Slot1 and leaves Slot2 free.
    Game::GameInfo::Instance()->Inspiration()->GetItem(2)->Activate();
    PressOnCanvas("Hud/LeftButtons/OpenInspirations");
    Settle();
    auto* window = OnCanvas<Game::UI::Windows::Inspirations::InspirationWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the inspiration window");
    ExpectText(Under(window, "Panel/Title"), "the title");
    ExpectPicture(Under(window, "Panel/Active/Slots/Slot1/Icon")->GetComponent<Engine::UI::Image>(),
                  "the running inspiration's icon");
    ExpectText(Under(window, "Panel/Active/Slots/Slot1/TimeLeft"), "its time left");
    ExpectPicture(Under(window, "Panel/Active/Slots/Slot2/Icon")->GetComponent<Engine::UI::Image>(),
                  "a free slot's flag");
    // The later lookups start from Main, so Name, Description and Buttons/Buy are paths relative
    // to it and not to the window.
    GameObject* row = Under(window, "Panel/Inspirations/List/Content/Inspiration1/Main");
    ASSERT_NE(row, nullptr);
    ExpectBody(row, "the first row");
    ExpectText(FindUnder(row, "Name"), "the first row's name");
    ExpectText(FindUnder(row, "Description"), "the first row's description");
    ExpectBody(FindUnder(row, "Buttons/Buy"), "the buy button");
}

TEST_F(InspirationSettingsPixels, TheSettingsWindowAndTheLanguageWindowOverIt) {
    Start();
    PressOnCanvas("Hud/LeftButtons/OpenSettings");
    Settle();
    auto* settings = OnCanvas<Game::UI::Windows::Settings::SettingsWindow>();
    ASSERT_NE(settings, nullptr);
    Draw();
    ExpectWindowShown(settings, "the settings window");
    // Each string is both the object's name under Panel and the label in a failure message: "Rate"
    // checks the body of Panel/Rate and the text of Panel/Rate/Label.
    for (const char* button : {"Language", "BonusCode", "Rate", "Help"}) {
        ExpectBody(Under(settings, std::string("Panel/") + button), button);
        ExpectText(Under(settings, std::string("Panel/") + button + "/Label"), button);
    }

    // The test does not close the settings window first, so the language window has to come out on
    // top of it for its entries to be seen.
    PressUnder(settings->gameObject(), "Panel/Language");
    Settle();
    auto* language = OnCanvas<Pelm::UI::Windows::LanguageWindow>();
    ASSERT_NE(language, nullptr);
    Draw();
    ExpectWindowShown(language, "the language window");
    ExpectText(Under(language, "Panel/Languages/Device/Label"), "the device entry");
    ExpectText(Under(language, "Panel/Languages/Russian/Label"), "the Russian entry");
}

TEST_F(InspirationSettingsPixels, TheBonusCodeWindowShowsItsFieldAndItsResult) {
    Start();
    auto* window = OnCanvas<Game::UI::Windows::BonusCodes::BonusCodeWindow>();
    ASSERT_NE(window, nullptr);
    // Open is called directly, so the way here through the settings window's button is not
    // exercised.
    window->Open();
    Settle();
    // The code has to be in the field before Activate is pressed. It must also still be there
    // after the refusal, because the field's text is checked once the result is up.
    Under(window, "Panel/Field")->GetComponent<Engine::UI::InputField>()->Type("NOSUCHCODE");
    PressUnder(window->gameObject(), "Panel/Activate");
    Settle();
    Draw();
    ExpectWindowShown(window, "the bonus-code window");
    ExpectBody(Under(window, "Panel/Field"), "the field");
    ExpectText(Under(window, "Panel/Field/Text"), "the typed code");
    ExpectText(Under(window, "Panel/Refused"), "the refused look");
}

TEST_F(InspirationSettingsPixels, TheRateWindowShowsItsReward) {
    Start();
    auto* window = OnCanvas<Game::UI::Windows::Rating::RateGameWindow>();
    ASSERT_NE(window, nullptr);
    window->Open();
    Settle();
    Draw();
    ExpectWindowShown(window, "the rate window");
    ExpectText(Under(window, "Panel/Text"), "the request");
    // The reward is made of two separate texts. No expected string is given for either, so the
    // amounts themselves are not compared.
    ExpectText(Under(window, "Panel/Gems"), "the gems");
    ExpectText(Under(window, "Panel/Inspiration"), "the inspirations");
    ExpectBody(Under(window, "Panel/Rate"), "the rate button");
}

TEST_F(InspirationSettingsPixels, TheHelpWindowShowsItsLines) {
    Start();
    auto* window = OnCanvas<Game::UI::Windows::Help::HelpGameWindow>();
    ASSERT_NE(window, nullptr);
    window->Open();
    Settle();
    Draw();
    ExpectWindowShown(window, "the help window");
    // The lines are numbered from 1, so this asks for Line1 to Line5; a sixth line would go
    // unchecked until the bound is raised.
    for (int i = 1; i <= 5; ++i) ExpectText(Under(window, "Panel/Content/Line" + std::to_string(i)), "a line");
    ExpectBody(Under(window, "Panel/Rate"), "the rating link");
}

}  // namespace
