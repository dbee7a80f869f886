// The play-services connect button: offered while nobody is signed in; a press
// shows the block window, which closes itself after a few seconds.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/windows/BlockWindow.h"

namespace Pelm::PlayServices {

class PlayGamesConnect : public Engine::Behaviour {
public:
    // Scene setup.
    void SetBlockWindow(Pelm::UI::Windows::BlockWindow* window) { _blockWindow = window; }
    void SetConnectButton(Pelm::Switches::ButtonSwitch* button) { _connectButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialized();
    void ShowConnectOffer();

    Engine::Ref<Pelm::UI::Windows::BlockWindow> _blockWindow;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _connectButton;
    Engine::Ref<GooglePlayServices> _services;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection initialized_;
};

}  // namespace Pelm::PlayServices
