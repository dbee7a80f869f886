// Offers gems whenever a gem spend fails: the first gem pack, in the set's
// order, whose count covers the shortfall; none when no pack is that large.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game::Purchasing::Offers {
class SingleOfferSet;
}
namespace Game::Purchasing::UI {
class NotEnoughOfferWindow;
}

namespace Game::Purchasing {

class NotEnoughOfferSelector : public Engine::Behaviour,
                               public Pelm::Initialization::IThreadInitiation,
                               public Pelm::Initialization::IDestroyable {
public:
    // Frame-spread scene start: the model's gems and gem set.
    void Init() override;
    void Destroy() override { failedSpend_.Disconnect(); }

    // Scene setup.
    void SetNotEnoughOfferWindow(UI::NotEnoughOfferWindow* window) { _notEnoughOfferWindow = window; }

private:
    void OnFailedSpend(int shortfall);

    Engine::Ref<UI::NotEnoughOfferWindow> _notEnoughOfferWindow;
    Game::ICurrency<int>* _currency = nullptr;
    Offers::SingleOfferSet* _gems = nullptr;
    Pelm::ScopedConnection failedSpend_;
};

}  // namespace Game::Purchasing
