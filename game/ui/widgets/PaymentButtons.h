// The price row of a staff offer: one of the gold, gems, real-money and
// masters buttons, chosen by the offer's payment type. Where real money
// cannot be spent in this build, a not-available panel stands in its place.
#pragma once

#include "config/common/PaymentData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "game/model/state/GameCurrency.h"

namespace Game::UI {

class PaymentButtons : public Engine::Behaviour, public PelmLibrary::Common::IPurchase {
public:
    // Raised after the shown button completed its purchase (it has spent the price).
    Pelm::Event<>& Purchased() override { return purchased_; }

    // A payment type outside the four keeps the button chosen before.
    void Init(const Game::Data::PaymentData& data, Game::GameCurrency& currency);

    // Scene setup.
    void SetGoldButton(Pelm::Common::Purchased::DoubleBuyButton* button) { _goldButton = button; }
    void SetGemsButton(Pelm::Common::Purchased::IntBuyButton* button) { _gemsButton = button; }
    void SetManagersButton(Pelm::Common::Purchased::IntBuyButton* button) { _managersButton = button; }
    void SetRealButton(Pelm::Purchasing::PurchaseButton* button) { _realButton = button; }
    void SetNotAvailablePanel(Engine::GameObject* panel) { _notAvailablePanel = panel; }

    void OnEnable() override;
    void OnDisable() override { activePurchased_.Disconnect(); }

private:
    void FollowActiveButton();
    PelmLibrary::Common::IPurchase* ActiveButton() const;

    Engine::Ref<Pelm::Common::Purchased::DoubleBuyButton> _goldButton;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _gemsButton;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _managersButton;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _realButton;
    Engine::Ref<Engine::GameObject> _notAvailablePanel;
    Pelm::EventSource<> purchased_;
    // The active button by its payment type, read through the references above,
    // so a destroyed button is never reached.
    Game::Data::PaymentType _activeButton = Game::Data::PaymentType::Null;
    Pelm::ScopedConnection activePurchased_;
};

}  // namespace Game::UI
