/*
 * Decides at start whether the store button is visible. Purchases must be available and a tutorial
 * state must exist; if the tutorial is still running, the button stays hidden until Completed is
 * raised.
 */
#include "game/ui/store/InGameStoreState.h"

#include "engine/scene/GameObject.h"
#include "framework/settings/GameSettings.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void InGameStoreState::Init() {
    Pelm::Settings::GameSettings* settings = Pelm::Settings::GameSettings::Instance();
    const bool available = settings != nullptr && settings->IsPurchaseAvailable();
    // Set before the button is looked up, so the switch is right even when there is no button.
    SetIsOn(available);
    Engine::GameObject* button = _inGameStoreButton.get();
    if (!button) return;
    // A game info given by the setter takes precedence over the global one.
    Game::GameInfo* gameInfo = _gameInfo ? _gameInfo : Game::GameInfo::Instance();
    Game::StateTutorial* tutorial = gameInfo ? gameInfo->StateTutorial() : nullptr;
    if (!available || !tutorial) {
        button->SetActive(false);
        return;
    }
    // A tutorial finished earlier shows the button where it stands; only ShowButton moves it to
    // the front.
    if (tutorial->IsTutorialCompleted()) {
        button->SetActive(true);
        return;
    }
    button->SetActive(false);
    completed_ = tutorial->Completed().Subscribe([this] {
        completed_.Disconnect();
        ShowButton();
    });
}

void InGameStoreState::ShowButton() {
    Engine::GameObject* button = _inGameStoreButton.get();
    if (!button) return;
    button->SetActive(true);
    button->transform()->SetAsFirstSibling();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
