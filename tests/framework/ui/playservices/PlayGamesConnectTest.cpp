/*
 * Follows the connect button from being offered to the end of the block window it opens. The
 * services object is created first, then an inactive block window, and finally the button object,
 * which is activated once its button, switch and window are wired. A click shows the window, and
 * simulated frames carry it to its closing.
 */
#include "framework/ui/playservices/PlayGamesConnect.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/ui/windows/BlockWindow.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "support/EngineFixture.h"

namespace {

using Pelm::PlayServices::GooglePlayServices;

class PlayGamesConnectTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
    }
};

TEST_F(PlayGamesConnectTest, TheConnectButtonIsOfferedAndShowsTheBlockWindowForFiveSeconds) {
    Engine::GameObject::Create("PlayServices")->AddComponent<GooglePlayServices>();
    Engine::GameObject* windowObject = Engine::GameObject::Create("Block");
    windowObject->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    auto* block = windowObject->AddComponent<Pelm::UI::Windows::BlockWindow>();
    // Hidden beforehand, so that finding it active after the click proves the click opened it.
    windowObject->SetActive(false);

    Engine::GameObject* object = Engine::GameObject::Create("Connect");
    object->SetActive(false);
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* offer = object->AddComponent<Pelm::Switches::ButtonSwitch>();
    offer->SetButton(button);
    // Starting the offer switched off makes the later check meaningful: it is the connect
    // component that turns it on.
    offer->SetState(false);
    auto* connect = object->AddComponent<Pelm::PlayServices::PlayGamesConnect>();
    connect->SetBlockWindow(block);
    connect->SetConnectButton(offer);
    object->SetActive(true);

    EXPECT_TRUE(offer->IsOn());  // nobody is signed in: connecting is offered
    button->Click();
    EXPECT_TRUE(windowObject->activeSelf());
    // 20 frames of 0.25 s make the 5 seconds after which the window closes by itself.
    Frames(4 * 5, 0.25);
    EXPECT_FALSE(windowObject->activeSelf());
}

}  // namespace
