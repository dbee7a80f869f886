/*
 * Sets the connect button's state on enable and again when the service reports that it has
 * initialized; a press opens the block window.
 */
#include "framework/ui/playservices/PlayGamesConnect.h"

namespace Pelm::PlayServices {

void PlayGamesConnect::Awake() {
    _services = GooglePlayServices::Instance();
    Engine::UI::Button* button = _connectButton ? _connectButton->Button() : nullptr;
    if (button)
        click_ = button->onClick().Subscribe([this] {
            if (_blockWindow) _blockWindow->Open();
        });
}

void PlayGamesConnect::OnEnable() {
    // Done before subscribing, to cover an initialization that finished while this was disabled.
    ShowConnectOffer();
    if (_services) initialized_ = _services->Initialized().Subscribe([this] { OnInitialized(); });
}

void PlayGamesConnect::OnDisable() { initialized_.Disconnect(); }

void PlayGamesConnect::OnInitialized() {
    // Ends the wait early, ahead of the window's own timeout.
    if (_blockWindow) _blockWindow->Close();
    ShowConnectOffer();
}

// Without a service nobody counts as signed in, so the offer is shown.
void PlayGamesConnect::ShowConnectOffer() {
    // On: connecting is offered.
    if (_connectButton) _connectButton->SetState(!(_services && _services->IsAuthenticated()));
}

}  // namespace Pelm::PlayServices
