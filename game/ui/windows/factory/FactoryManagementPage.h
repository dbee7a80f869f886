// The factory window's management page: starting and stopping the factory,
// the production capacity in use and the reserve stock the automatic
// consumers leave alone. Each press asks for a save.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "game/ui/windows/factory/StepButtonsDisplay.h"

namespace Game {
class Factory;
class Production;
class ProductionCapacity;
class ProductionCycle;
class VariableVolume;

// The capacity in use, moved by the capacity selector's step between 0 and the level.
class ManagementProduction : public Game::UI::StepButtonsDisplay {
public:
    void SetProduction(Game::Production& production);

    // Scene setup.
    void SetMaximumProductionCapacity(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _maximumProductionCapacity = label;
    }
    void SetCurrentProductionCapacity(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _currentProductionCapacity = label;
    }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Step(bool add, int step) override;

private:
    void Render();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _maximumProductionCapacity;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _currentProductionCapacity;
    ProductionCapacity* _productionPower = nullptr;
    Pelm::ScopedConnection changed_;
};

}  // namespace Game

namespace Game::UI {

// The working switch with the capacity in use against its maximum.
class FactoryStateProduction : public Engine::Behaviour {
public:
    void SetProduction(Game::Production& production);

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetProductionCapacity(Pelm::Localizations::FormattedLocalizedTmp* label) { _productionCapacity = label; }
    void SetButtonSwitch(Pelm::Switches::ButtonSwitch* s) { _buttonSwitch = s; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeState();
    void RenderCapacity();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productionCapacity;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _buttonSwitch;
    Game::Production* _production = nullptr;
    Game::ProductionCycle* _productionCycle = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection workingChanged_;
    Pelm::ScopedConnection capacityChanged_;
};

// The reserve stock, moved by the reserve selector's step within its bounds.
class FactoryReserveStockDisplay : public StepButtonsDisplay {
public:
    void Set(Game::VariableVolume& reserveStock);

    // Scene setup.
    void SetVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _volume = label; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Step(bool add, int step) override;

private:
    void Render();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _volume;
    Game::VariableVolume* _reserveStock = nullptr;
    Pelm::ScopedConnection changed_;
};

class FactoryManagementPage : public Engine::Behaviour {
public:
    void SetFactory(Game::Factory& factory);

    // Scene setup.
    void SetStateProduction(FactoryStateProduction* part) { _stateProduction = part; }
    void SetManagementProduction(Game::ManagementProduction* part) { _managementProduction = part; }
    void SetReserveStockDisplay(FactoryReserveStockDisplay* part) { _reserveStockDisplay = part; }

private:
    Engine::Ref<FactoryStateProduction> _stateProduction;
    Engine::Ref<Game::ManagementProduction> _managementProduction;
    Engine::Ref<FactoryReserveStockDisplay> _reserveStockDisplay;
};

}  // namespace Game::UI
