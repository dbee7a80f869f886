// The rare mine window: the production page of the chosen mine (level, cycle
// time and countdown, the gold upgrade and the free speed-up), the rows of
// the rare ores with their drop chances and stocks, the ad that raises the
// drop chances for a while, and the ore warehouse's timed upgrade on a page
// of its own.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"

namespace Game::Core::World::RareOres {
class RareMineState;
class RareOreState;
class RareOreStateCollection;
}  // namespace Game::Core::World::RareOres

namespace Game::UI::RareOres {

using Game::Core::World::RareOres::RareMineState;
using Game::Core::World::RareOres::RareOreState;
using Game::Core::World::RareOres::RareOreStateCollection;

// The shown mine's level, cycle time and countdown, and its upgrade for gold.
class RareMineProductionDisplay : public Engine::Behaviour {
public:
    // Binds the countdown and the upgrade button to the mine; a shown display follows it at once.
    void SetMine(RareMineState& mine);
    // The upgrade press: one level for the current price, refused at the maximum or short of gold.
    void Upgrade();

    RareMineState* Mine() const { return _rareMineState; }

    // Scene setup.
    void SetLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _levelDisplay = label; }
    void SetProductionTimeDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _productionTimeDisplay = label; }
    void SetTimerDisplay(ProgressTimerDisplay* display) { _timerDisplay = display; }
    void SetMaxLevelSwitch(Pelm::Switches::Common::Switch* s) { _maxLevelSwitch = s; }
    void SetUpgradeButton(UpgradeButton* button) { _upgradeButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderLevel();
    void RenderProductionTime();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _levelDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productionTimeDisplay;
    Engine::Ref<ProgressTimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _maxLevelSwitch;
    Engine::Ref<UpgradeButton> _upgradeButton;
    RareMineState* _rareMineState = nullptr;
    Game::ICurrency<double>* _gold = nullptr;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection timeChanged_;
    Pelm::ScopedConnection click_;
};

// The free speed-up of the shown mine's running cycle.
class RareMineUpSpeedProduction : public Engine::Behaviour {
public:
    void SetMine(RareMineState& mine) { _mineState = &mine; }
    void SpeedUp();

    // Scene setup.
    void SetUpSpeedButton(Engine::UI::Button* button) { _upSpeedButton = button; }

    void OnEnable() override;
    void OnDisable() override { click_.Disconnect(); }

private:
    Engine::Ref<Engine::UI::Button> _upSpeedButton;
    RareMineState* _mineState = nullptr;
    Pelm::ScopedConnection click_;
};

// One rare ore: icon and name, drop chance in percent and the stock against its capacity.
class RareOreItem : public Engine::Behaviour {
public:
    void Init(RareOreState& ore);
    RareOreState* Ore() const { return _rareOreState; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetDroppingChanceDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _droppingChanceDisplay = label; }
    void SetInStockDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStockDisplay = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void RenderChance();
    void RenderStock();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _droppingChanceDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStockDisplay;
    RareOreState* _rareOreState = nullptr;
    Pelm::ScopedConnection chanceChanged_;
    Pelm::ScopedConnection stockChanged_;
};

// The ore rows, one per ore in the collection's order.
class RareOresDisplay : public Engine::Behaviour {
public:
    // Builds one empty, inactive row under the given parent (the scene's row template).
    using ItemTemplate = std::function<RareOreItem*(Engine::GameObject* parent)>;

    // Once per scene.
    void Init(RareOreStateCollection& ores);
    std::vector<RareOreItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<RareOreItem>> _items;
};

// The timed drop-chance bonus: its time left while it runs, and the ad that adds half an hour.
class RareOreTempBonusDisplay : public Engine::Behaviour {
public:
    void Init(RareOreStateCollection& ores);

    // Scene setup.
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }
    void SetTimeLeft(Pelm::Localizations::FormattedLocalizedTmp* label) { _timeLeft = label; }
    void SetActiveSwitch(Pelm::Switches::Common::Switch* s) { _activeSwitch = s; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _timeLeft;
    Engine::Ref<Pelm::Switches::Common::Switch> _activeSwitch;
    RareOreStateCollection* _rareOres = nullptr;
    Pelm::ScopedConnection watched_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
    Pelm::ScopedConnection tick_;
};

// The production page.
class RareMineProductionTab : public Engine::Behaviour {
public:
    // Once per scene: the ore rows and the bonus.
    void Init(RareOreStateCollection& ores);
    void SetMine(RareMineState& mine);

    RareMineProductionDisplay* ProductionDisplay() const { return _productionDisplay.get(); }
    RareOresDisplay* OresDisplay() const { return _rareOresDisplay.get(); }

    // Scene setup.
    void SetProductionDisplay(RareMineProductionDisplay* d) { _productionDisplay = d; }
    void SetRareOresDisplay(RareOresDisplay* d) { _rareOresDisplay = d; }
    void SetRareOreTempBonusDisplay(RareOreTempBonusDisplay* d) { _rareOreTempBonusDisplay = d; }
    void SetSpeedUpProduction(RareMineUpSpeedProduction* s) { _speedUpProduction = s; }

private:
    Engine::Ref<RareMineProductionDisplay> _productionDisplay;
    Engine::Ref<RareOresDisplay> _rareOresDisplay;
    Engine::Ref<RareOreTempBonusDisplay> _rareOreTempBonusDisplay;
    Engine::Ref<RareMineUpSpeedProduction> _speedUpProduction;
};

class RareMineWindow : public Pelm::UI::Windows::Window,
                       public Pelm::Initialization::IThreadInitiation,
                       public Pelm::Initialization::IDestroyable {
public:
    // Frame-spread scene start: the ore rows, the bonus, the ore warehouse page and the step transmitter.
    void Init() override;
    void Destroy() override;

    void Open(RareMineState& mine);

    RareMineProductionTab* ProductionTab() const { return _productionTab.get(); }
    WarehouseUpgradeDisplay* WarehouseUpgrade() const { return _warehouseUpgradeDisplay.get(); }

    // Scene setup.
    void SetProductionTab(RareMineProductionTab* tab) { _productionTab = tab; }
    void SetWarehouseUpgradeDisplay(WarehouseUpgradeDisplay* display) { _warehouseUpgradeDisplay = display; }
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* m) { _multiplier = m; }

    void OnEnable() override;

private:
    Engine::Ref<RareMineProductionTab> _productionTab;
    Engine::Ref<WarehouseUpgradeDisplay> _warehouseUpgradeDisplay;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _investMultiplierTransmitter;
};

}  // namespace Game::UI::RareOres
