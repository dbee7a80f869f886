// The window of one factory: production, management, merchant and manager
// pages under tabs, and the five step selectors whose steps the player's
// settings keep. The pages bind while hidden and render when shown.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "framework/init/Initiation.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/windows/factory/FactoryManagementPage.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/factory/FactorySwitcher.h"
#include "game/ui/windows/factory/ProductionPage.h"

namespace Game {
class Factory;
}

namespace Game::UI {

// Adds a bound factory and a postponable close to the base window. The scene setters come first,
// then Awake hooks the switcher and Init builds the transmitters from the selectors assigned by
// then; a selector set after Init gets no transmitter.
class FactoryWindow : public Pelm::UI::Windows::Window,
                      public Pelm::Initialization::IInitiation,
                      public Pelm::Initialization::IDestroyable {
public:
    using Window::Open;

    // The gems for the staff pages' level panels and the five transmitters.
    void Init() override;
    // Detaches the transmitters that Init made; those that were not created are skipped.
    void Destroy() override;

    // Overload that binds before opening. The using declaration above keeps the base Open visible,
    // which this one would otherwise hide.
    void Open(Game::Factory& factory);
    // Rebinds name and pages without an animation. FactorySwitcher calls it while the window is
    // hidden, so the pages pick up the new factory when they are next enabled.
    void SetFactory(Game::Factory& factory);
    // Null until the first SetFactory. During a switch it still gives the old factory until the
    // closing animation has ended.
    Game::Factory* CurrentFactory() const { return factory_; }

    // A close asked while the window moves to another factory waits for the move to end.
    void Close() override;
    // True from a Close made during a switch until that switch ends; repeated requests in between
    // merge into one.
    bool IsClosePending() const { return closePending_; }

    // Scene setup.
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetUpgradeProductionMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _upgradeProductionMultiplier = m; }
    void SetSellProductsMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _sellProductsMultiplier = m; }
    void SetManagementProductionMultiplier(Pelm::UI::Multipliers::Multiplier* m) {
        _managementProductionMultiplier = m;
    }
    void SetFactoryReserveStockMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _factoryReserveStockMultiplier = m; }
    void SetManagementMerchantMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _managementMerchantMultiplier = m; }
    void SetProductionPageDisplay(ProductionPageDisplay* page) { _productionPageDisplay = page; }
    void SetManagementPage(FactoryManagementPage* page) { _managementPage = page; }
    void SetMerchantPage(FactoryMerchantPage* page) { _merchantPage = page; }
    void SetManagerPage(FactoryManagerPage* page) { _managerPage = page; }
    // Needed before Awake, which registers the callback that completes a postponed close. Without
    // a switcher, Close acts at once.
    void SetFactorySwitcher(Windows::Factory::FactorySwitcher* switcher) { _factorySwitcher = switcher; }

    void Awake() override;
    // Lets each existing transmitter take up its stored step again on every showing.
    void OnEnable() override;

private:
    // Runs once the switcher is idle again and repeats the close if one was requested meanwhile.
    void OnSwitchEnded();

    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _upgradeProductionMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _sellProductsMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _managementProductionMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _factoryReserveStockMultiplier;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _managementMerchantMultiplier;
    Engine::Ref<ProductionPageDisplay> _productionPageDisplay;
    Engine::Ref<FactoryManagementPage> _managementPage;
    Engine::Ref<FactoryMerchantPage> _merchantPage;
    Engine::Ref<FactoryManagerPage> _managerPage;
    Engine::Ref<Windows::Factory::FactorySwitcher> _factorySwitcher;
    // Owned here and built in Init; null when the matching selector is absent.
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _upgradeProductionMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _sellProductsMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _managementProductionMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _factoryReserveStockMultiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _managementMerchantMultiplierTransmitter;
    // Not owned; the address of the factory last given to SetFactory.
    Game::Factory* factory_ = nullptr;
    // Remembers a close that arrived mid-switch.
    bool closePending_ = false;
};

}  // namespace Game::UI
