// The boot component of the preload scene: it fixes the frame pacing, asks the
// save driver to load, waits for the model, hands the saved consent answer to
// the consent hook and lets the preload window bring in the game scene.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/consent/GdprState.h"
#include "framework/ui/consent/GdprSelectionPreloadHandler.h"
#include "game/ui/boot/PreloadWindow.h"

namespace Game {
class GameInfo;
}

namespace Preloading {

class Preload : public Engine::Behaviour {
public:
    static constexpr int TargetFrameRate = 60;

    void LoadGameInfo();
    void OnGameInfoLoaded();
    void CheckGdpr(Game::GameInfo* gameInfo);
    void LoadScene();
    // Loads the game scene once the consent window has been answered; nothing attaches it.
    void GdprSelectionPreloadHandlerOnSelected();

    // Scene setup.
    void SetPreloadWindow(Common::Preload::PreloadWindow* window) { _preloadWindow = window; }
    void SetGdprSelectionPreloadHandler(Pelm::Gdpr::GdprSelectionPreloadHandler* handler) {
        _gdprSelectionPreloadHandler = handler;
    }

    void Awake() override;

private:
    Engine::Ref<Common::Preload::PreloadWindow> _preloadWindow;
    Engine::Ref<Pelm::Gdpr::GdprSelectionPreloadHandler> _gdprSelectionPreloadHandler;
    Pelm::ScopedConnection loaded_;
    Pelm::ScopedConnection selected_;
};

}  // namespace Preloading
