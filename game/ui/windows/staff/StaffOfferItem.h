// What every staff offer row shares (factory managers, merchants and
// expedition managers): the portrait and name, the price row while the offer
// is not bought, and the select button once it is. The select button's state
// is on while the offer can be chosen; the row keeps the button itself usable
// only while that state is on and the offer is bought, so an unbought offer
// can never be chosen.
#pragma once

#include <string>

#include "config/common/PaymentData.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/widgets/PaymentButtons.h"

namespace Game::UI::Windows {

template <class Offer>
class StaffOfferItem : public Engine::Behaviour {
public:
    Pelm::Event<Offer&>& Selected() { return selected_; }
    Offer* GetOffer() const { return _offer; }

    // Chosen rows show their select button off; the others on.
    void SetStateSelected(bool selected) {
        if (auto* button = _selectButton.get()) button->SetState(!selected);
        RefreshSelectButton();
    }

    // The select button's click: only a bought offer is announced.
    void Select() {
        if (_offer == nullptr || !_offer->IsPurchased()) return;
        selected_.Raise(*_offer);
        if (auto* button = _selectButton.get()) button->SetState(false);
        RefreshSelectButton();
    }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetPurchasedSwitch(Pelm::Switches::Common::Switch* state) { _purchasedSwitch = state; }
    void SetPaymentButtons(Game::UI::PaymentButtons* buttons) { _paymentButtons = buttons; }
    void SetSelectButton(Pelm::Switches::ButtonSwitch* button) { _selectButton = button; }

    void OnEnable() override {
        if (_offer == nullptr) return;  // not bound yet
        ShowPurchased();
        if (auto* payments = _paymentButtons.get())
            paymentPurchased_ = payments->Purchased().Subscribe([this] {
                if (_offer) _offer->Purchase();
            });
        offerPurchased_ = _offer->Purchased().Subscribe([this](auto&&...) { ShowPurchased(); });
    }

    void OnDisable() override {
        paymentPurchased_.Disconnect();
        offerPurchased_.Disconnect();
    }

protected:
    // The shared part of a row's Init: the offer, its portrait and name, the
    // price row with the price it is to charge and the select button's click.
    void Bind(Offer& offer, const std::string& icon, const std::string& name,
              const Game::Data::PaymentData& price, Game::GameCurrency& currency) {
        _offer = &offer;
        if (auto* image = _icon.get()) image->SetSprite(icon);
        if (auto* label = _name.get()) label->SetValue(name);
        if (auto* payments = _paymentButtons.get()) payments->Init(price, currency);
        if (auto* button = _selectButton.get())
            if (auto* press = button->Button())
                selectClick_ = press->onClick().Subscribe([this] { Select(); });
        RefreshSelectButton();
    }

private:
    void ShowPurchased() {
        if (auto* state = _purchasedSwitch.get()) state->SetState(_offer->IsPurchased());
        RefreshSelectButton();
    }

    void RefreshSelectButton() {
        auto* button = _selectButton.get();
        auto* press = button ? button->Button() : nullptr;
        if (press) press->SetInteractable(button->IsOn() && _offer != nullptr && _offer->IsPurchased());
    }

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Switches::Common::Switch> _purchasedSwitch;
    Engine::Ref<Game::UI::PaymentButtons> _paymentButtons;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _selectButton;
    Pelm::EventSource<Offer&> selected_;
    Offer* _offer = nullptr;
    Pelm::ScopedConnection selectClick_;
    Pelm::ScopedConnection paymentPurchased_;
    Pelm::ScopedConnection offerPurchased_;
};

// A factory's staff row (managers and merchants): its gold price is the offer's own, which follows
// the factory's product; other payments as configured; and the staff's highest level.
template <class Offer>
class FactoryStaffOfferItem : public StaffOfferItem<Offer> {
public:
    // Scene setup.
    void SetMaximumLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _maximumLevelDisplay = label;
    }

protected:
    // Bind with the staff's portrait and name (`staff` is the offer's manager or merchant config).
    template <class StaffConfig>
    void BindStaff(Offer& offer, const StaffConfig& staff, Game::GameCurrency& currency) {
        Game::Data::PaymentData price = offer.Config().PaymentData;
        if (price.PaymentType == Game::Data::PaymentType::Gold) price.Price = offer.Price();
        this->Bind(offer, staff.Icon, staff.Name, price, currency);
        if (auto* label = _maximumLevelDisplay.get())
            label->SetValue(ScientificNotationExtension::ToScnString(staff.MaximumLevel));
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _maximumLevelDisplay;
};

}  // namespace Game::UI::Windows
