// The HUD's chest of the time-limited offer: shown once the tutorial is over,
// while purchases are offered and the offer is on sale, with a countdown to its
// end; pressing it opens the store on the offer's page.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/time/TimerBehaviour.h"
#include "game/ui/store/ShopWindow.h"

namespace Game {
class StateTutorial;
}
namespace Game::Purchasing {
class TempOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class TempOfferChecker : public Engine::Behaviour,
                         public Pelm::Initialization::IInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override;

    // Scene setup.
    void SetShopWindow(ShopWindow* window) { _shopWindow = window; }
    void SetChest(Engine::GameObject* chest) { _chest = chest; }
    void SetOpenShop(Engine::UI::Button* button) { _openShop = button; }
    void SetTimer(PelmLibrary::Time::UI::TimerBehaviour* timer) { _timer = timer; }

private:
    void Check();

    Engine::Ref<ShopWindow> _shopWindow;
    Engine::Ref<Engine::GameObject> _chest;
    Engine::Ref<Engine::UI::Button> _openShop;
    Engine::Ref<PelmLibrary::Time::UI::TimerBehaviour> _timer;
    Game::StateTutorial* _stateTutorial = nullptr;
    TempOffer* _tempOffer = nullptr;
    Pelm::ScopedConnection completed_;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection click_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
