/*
 * Binds the window's pages to one factory and keeps the window consistent while that factory is
 * being swapped for another. A first showing goes through Open, which binds through SetFactory and
 * then opens; a later swap has the switcher call SetFactory between its close and open animations.
 * Init must run with GameInfo in place, since it takes the gems and the stored steps from there
 * and builds the transmitters that tie each selector to its stored step. Close consults the
 * switcher and may leave a request in closePending_, which OnSwitchEnded carries out.
 */
#include "game/ui/windows/factory/FactoryWindow.h"

#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/UISettings.h"
#include "game/ui/windows/factory/FactoryManagementPage.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/factory/FactorySwitcher.h"
#include "game/ui/windows/factory/ProductionPage.h"

namespace Game::UI {

using Pelm::UI::Multipliers::MultiplierTransmitter;

namespace {
// A selector missing from the scene gives a null transmitter, which is why Destroy and OnEnable
// test each one before calling it.
std::unique_ptr<MultiplierTransmitter> Transmit(Pelm::UI::Multipliers::Multiplier* multiplier,
                                                PelmLibrary::ISettable<int>& stored) {
    if (!multiplier) return nullptr;
    return std::make_unique<MultiplierTransmitter>(*multiplier, stored);
}
}  // namespace

// The switcher must be assigned before this runs, otherwise the end of a switch is not reported
// here and a postponed close stays pending.
void FactoryWindow::Awake() {
    Window::Awake();
    if (auto* switcher = _factorySwitcher.get()) switcher->SetSwitchEnded([this] { OnSwitchEnded(); });
}

void FactoryWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    ICurrency<int>& gems = gameInfo->Currency()->Gems();
    if (auto* page = _merchantPage.get()) page->Init(gems);
    if (auto* page = _managerPage.get()) page->Init(gems);
    Game::Multipliers& stored = gameInfo->UISettings()->Multipliers();
    _upgradeProductionMultiplierTransmitter = Transmit(_upgradeProductionMultiplier.get(), stored.UpgradeProduction());
    _sellProductsMultiplierTransmitter = Transmit(_sellProductsMultiplier.get(), stored.SellProducts());
    _managementProductionMultiplierTransmitter =
        Transmit(_managementProductionMultiplier.get(), stored.ManagementProduction());
    _factoryReserveStockMultiplierTransmitter =
        Transmit(_factoryReserveStockMultiplier.get(), stored.FactoryReserveStock());
    _managementMerchantMultiplierTransmitter =
        Transmit(_managementMerchantMultiplier.get(), stored.ManagementMerchant());
}

// Unsubscribing does not free the transmitters; the window still owns them until it is destroyed
// itself.
void FactoryWindow::Destroy() {
    for (auto* transmitter : {_upgradeProductionMultiplierTransmitter.get(), _sellProductsMultiplierTransmitter.get(),
                              _managementProductionMultiplierTransmitter.get(),
                              _factoryReserveStockMultiplierTransmitter.get(),
                              _managementMerchantMultiplierTransmitter.get()})
        if (transmitter) transmitter->Unsubscribe();
}

void FactoryWindow::OnEnable() {
    // Another screen may have moved a stored step since the window was last shown.
    for (auto* transmitter : {_upgradeProductionMultiplierTransmitter.get(), _sellProductsMultiplierTransmitter.get(),
                              _managementProductionMultiplierTransmitter.get(),
                              _factoryReserveStockMultiplierTransmitter.get(),
                              _managementMerchantMultiplierTransmitter.get()})
        if (transmitter) transmitter->OnEnable();
}

void FactoryWindow::Open(Game::Factory& factory) {
    // Binding comes first so that the pages already hold this factory when opening enables them
    // and they draw.
    SetFactory(factory);
    Window::Open();
}

// Neither shows nor hides anything, so it serves both a first opening and a rebind between
// animations. The factory is kept by address and has to outlive its time in the window.
void FactoryWindow::SetFactory(Game::Factory& factory) {
    factory_ = &factory;
    Game::Product& product = factory.Production().Product();
    if (auto* name = _name.get()) name->SetValue(product.Config().Name);
    if (auto* page = _productionPageDisplay.get()) page->SetProduction(factory.Production(), factory.Merchants());
    if (auto* page = _managementPage.get()) page->SetFactory(factory);
    if (auto* page = _merchantPage.get()) page->Set(factory.Merchants(), product);
    if (auto* page = _managerPage.get()) page->Set(factory.Managers());
}

void FactoryWindow::Close() {
    if (auto* switcher = _factorySwitcher.get(); switcher && switcher->IsSwitching()) {
        // A second animation on the same panel mid-switch would leave the window shown
        // but closed, or hidden under a stuck block panel.
        closePending_ = true;
        return;
    }
    Window::Close();
}

void FactoryWindow::OnSwitchEnded() {
    if (!closePending_) return;
    // Cleared before closing, so one request closes once. The switcher is already Idle when it
    // reports the end, so this Close reaches Window::Close instead of being postponed again.
    closePending_ = false;
    Close();
}

}  // namespace Game::UI
