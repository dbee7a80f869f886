// A price button for an integer currency (gems, masters). Its flag is set by
// the screens; a click spends the price and reports Purchased on success.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"

namespace Pelm::Common::Purchased {

class IntBuyButton : public Pelm::Switches::Common::Switch, public PelmLibrary::Common::IPurchase {
public:
    IntBuyButton& Init(Game::ICurrency<int>& currency);
    void SetPrice(int price);
    int Price() const { return price_; }

    Pelm::Event<>& Purchased() override { return purchased_; }

    // Scene setup.
    void SetPriceTmp(Engine::UI::Text* label) { _priceTmp = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }

    void Awake() override;

private:
    void Buy();

    Engine::Ref<Engine::UI::Text> _priceTmp;
    Engine::Ref<Engine::UI::Button> _button;
    Game::ICurrency<int>* currency_ = nullptr;
    int price_ = 0;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::Common::Purchased
