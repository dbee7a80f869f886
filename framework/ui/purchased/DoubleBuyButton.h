// A price button for a double currency (gold, influence). Its flag says
// whether the balance covers the price, compared exactly; a click spends by
// the currency's own rule (whole units) and reports Purchased on success.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"

namespace Pelm::Common::Purchased {

class DoubleBuyButton : public Pelm::Switches::Common::State, public PelmLibrary::Common::IPurchase {
public:
    DoubleBuyButton& Init(Game::ICurrency<double>& currency);
    void SetPrice(double price);
    double Price() const { return price_; }

    Pelm::Event<>& Purchased() override { return purchased_; }

    // Scene setup.
    void SetPriceTmp(Engine::UI::Text* label) { _priceTmp = label; }
    void SetButton(Engine::UI::Button* button) { _button = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { valueChanged_.Disconnect(); }

private:
    void Buy();

    Engine::Ref<Engine::UI::Text> _priceTmp;
    Engine::Ref<Engine::UI::Button> _button;
    Game::ICurrency<double>* currency_ = nullptr;
    double price_ = 0;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection valueChanged_;
};

}  // namespace Pelm::Common::Purchased
