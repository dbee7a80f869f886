/*
 * Binds one of four buttons to an offer, shows that one and passes its purchase event on as the
 * row's own. Init records the payment type, and ActiveButton turns it back into a button each time
 * one is needed. The event is followed only while the row is enabled: OnEnable subscribes,
 * OnDisable drops the subscription, and Init renews it on a row that is already active.
 */
#include "game/ui/widgets/PaymentButtons.h"

#include "engine/core/Numbers.h"
#include "framework/settings/GameSettings.h"

namespace Game::UI {

namespace {

void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject()->SetActive(shown);
}

}  // namespace

void PaymentButtons::Init(const Game::Data::PaymentData& data, Game::GameCurrency& currency) {
    using Game::Data::PaymentType;
    switch (data.PaymentType) {
        case PaymentType::Gold:
            if (auto* button = _goldButton.get()) {
                button->Init(currency.Gold()).SetPrice(data.Price);
                _activeButton = PaymentType::Gold;
            }
            break;
        case PaymentType::Gems:
            if (auto* button = _gemsButton.get()) {
                // This button takes an int price, so a price of 3000000000 is held at 2147483647
                // instead of wrapping.
                button->Init(currency.Gems()).SetPrice(Engine::SaturatingCast<int>(data.Price));
                _activeButton = PaymentType::Gems;
            }
            break;
        case PaymentType::Real:
            if (auto* button = _realButton.get()) {
                button->SetProductId(data.ProductId);
                _activeButton = PaymentType::Real;
            }
            break;
        case PaymentType::Managers:
            if (auto* button = _managersButton.get()) {
                button->Init(currency.Masters()).SetPrice(Engine::SaturatingCast<int>(data.Price));
                _activeButton = PaymentType::Managers;
            }
            break;
        default:
            break;
    }

    PelmLibrary::Common::IPurchase* active = ActiveButton();
    // Without the null test, an unset real-money button would equal a null active one and could
    // bring up the not-available panel below.
    auto isActive = [active](PelmLibrary::Common::IPurchase* button) { return button != nullptr && button == active; };
    Show(_goldButton.get(), isActive(_goldButton.get()));
    Show(_gemsButton.get(), isActive(_gemsButton.get()));
    Show(_managersButton.get(), isActive(_managersButton.get()));
    Show(_realButton.get(), isActive(_realButton.get()));
    // Hidden on every Init, so a panel left from an earlier real-money offer does not stay beside
    // another button.
    if (auto* panel = _notAvailablePanel.get()) panel->SetActive(false);

    const auto* settings = Pelm::Settings::GameSettings::Instance();
    // Missing settings count as purchases not being available.
    const bool purchasesAvailable = settings != nullptr && settings->IsPurchaseAvailable();
    if (isActive(_realButton.get()) && !purchasesAvailable) {
        Show(_realButton.get(), false);
        if (auto* panel = _notAvailablePanel.get()) panel->SetActive(true);
    }

    // A row rebound while shown follows its new button at once.
    if (isActiveAndEnabled()) FollowActiveButton();
}

void PaymentButtons::OnEnable() { FollowActiveButton(); }

PelmLibrary::Common::IPurchase* PaymentButtons::ActiveButton() const {
    switch (_activeButton) {
        case Game::Data::PaymentType::Gold: return _goldButton.get();
        case Game::Data::PaymentType::Gems: return _gemsButton.get();
        case Game::Data::PaymentType::Real: return _realButton.get();
        case Game::Data::PaymentType::Managers: return _managersButton.get();
        default: return nullptr;
    }
}

void PaymentButtons::FollowActiveButton() {
    // Dropped before the null check, so a row without an active button does not keep following the
    // earlier one.
    activePurchased_.Disconnect();
    PelmLibrary::Common::IPurchase* active = ActiveButton();
    if (active == nullptr) return;
    activePurchased_ = active->Purchased().Subscribe([this] { purchased_.Raise(); });
}

}  // namespace Game::UI
