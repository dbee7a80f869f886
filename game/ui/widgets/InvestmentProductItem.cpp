/*
 * Binds one goods requirement to a row and carries out its investments. SetProduct fills in what
 * stays fixed for a requirement, while OnEnable shows the changing counts and follows them until
 * OnDisable. A press on the invest button runs Invest, which spends stock and then raises the
 * invested count; the labels follow through their subscriptions, not through direct calls.
 */
#include "game/ui/widgets/InvestmentProductItem.h"

#include <algorithm>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/saving/SavingGame.h"

namespace Game::UI {

void InvestmentProductItem::Init(Pelm::UI::Multipliers::Multiplier& multiplier) {
    if (auto* button = _investButton.get()) {
        button->Init(multiplier);
        if (auto* press = button->Button()) investClick_ = press->onClick().Subscribe([this] { Invest(); });
    }
    if (auto* information = _informationButton.get())
        informationClick_ = information->onClick().Subscribe([this] {
            // The product is read at the press, so one subscription made in Init serves every
            // later binding.
            if (_productWarehouse) informationOpened_.Raise(_productWarehouse->Product());
        });
}

void InvestmentProductItem::SetProduct(Game::Investable::InvestmentProduct& investmentProduct) {
    _investmentProduct = &investmentProduct;
    _productWarehouse = &investmentProduct.WarehouseProduct();
    const auto& config = _productWarehouse->Product().Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* icon = _productInvestedIcon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    if (auto* label = _requiredInvested.get())
        label->SetValue(ScientificNotationExtension::ToScnString(investmentProduct.TargetInvested().Value()));
    // The button gets live stock and progress values but the target as a plain number, taken at
    // the moment of binding.
    if (auto* button = _investButton.get())
        button->SetInvest(_productWarehouse->InStock(), investmentProduct.Invested(),
                          investmentProduct.TargetInvested().Value());
    // Runs last, when the row's own pointers and labels already belong to the new requirement.
    OnProductSet(investmentProduct);
}

void InvestmentProductItem::Invest() {
    if (_investmentProduct && _investButton) {
        const std::int64_t missing =
            _investmentProduct->TargetInvested().Value() - _investmentProduct->Invested().Value();
        // The stock or the requirement may have moved since the button last counted.
        const std::int64_t units = std::min(_investButton->MultiplierValue(), missing);
        // Spending comes first, so the requirement grows only by units the warehouse has given up.
        // With a button amount of 50 and 30 still missing, 30 are spent and 30 invested.
        if (units > 0 && _productWarehouse->TrySpend(units)) _investmentProduct->Invest(units);
    }
    // The save is requested even when nothing was moved.
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

void InvestmentProductItem::OnEnable() {
    if (!_investmentProduct) return;  // not bound yet
    Game::Investable::InvestmentProduct& requirement = *_investmentProduct;
    if (auto* label = _invested.get())
        label->SetValue(ScientificNotationExtension::ToScnString(requirement.Invested().Value()));
    // The switch is on while goods are still missing and goes off once the requirement is full.
    if (auto* state = _investedSwitch.get()) state->SetState(!requirement.IsFull());
    if (auto* label = _inStock.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_productWarehouse->InStock().Value()));

    investedChanged_ = requirement.Invested().ValueChanged().Subscribe([this](std::int64_t invested) {
        if (auto* label = _invested.get()) label->SetValue(ScientificNotationExtension::ToScnString(invested));
    });
    fulled_ = requirement.Fulled().Subscribe([this](Game::Investable::InvestmentProduct&) {
        if (auto* state = _investedSwitch.get()) state->SetState(!_investmentProduct->IsFull());
    });
    stockChanged_ = _productWarehouse->InStock().ValueChanged().Subscribe([this](std::int64_t stock) {
        if (auto* label = _inStock.get()) label->SetValue(ScientificNotationExtension::ToScnString(stock));
    });
}

void InvestmentProductItem::OnDisable() {
    investedChanged_.Disconnect();
    fulled_.Disconnect();
    stockChanged_.Disconnect();
}

}  // namespace Game::UI
