// The HUD's daily-chest button: shown once the tutorial is completed and
// again on each new local day, until the chest is taken; it opens the chest's
// window. It sits on an object that stays shown, since it shows the button.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Game {
class FreeDailyChest;
class StateTutorial;
}  // namespace Game

namespace Game::Purchasing::UI {

class FreeOfferWindow;

class FreeOfferChecker : public Engine::Behaviour,
                         public Pelm::Initialization::IInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override { recived_.Disconnect(); }

    // Scene setup.
    void SetFreeOfferWindow(FreeOfferWindow* window) { _freeOfferWindow = window; }
    void SetChestButton(Engine::UI::Button* button) { _chestButton = button; }

    void Awake() override;
    void Update() override;

private:
    void SetButtonShown(bool shown);

    Engine::Ref<FreeOfferWindow> _freeOfferWindow;
    Engine::Ref<Engine::UI::Button> _chestButton;
    Game::FreeDailyChest* chest_ = nullptr;
    Game::StateTutorial* tutorial_ = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection recived_;
};

}  // namespace Game::Purchasing::UI
