// The factory window's manager page: the slot of the chosen manager with the
// button to the manager offers, its production bonus and its level panel.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/LevelProgressDisplay.h"
#include "game/ui/windows/staff/FactoryManagersWindow.h"

namespace Game {
// Forward declarations are enough here, since the header only holds pointers and references to
// these types; the source file includes the full ones.
class ActiveFactoryManager;
class FactoryManager;
class FactoryManagerCollection;
}  // namespace Game

namespace Game::UI {

// "+{0}%" of a bonus factor's part above 1 (1.15 shows "+15%").
std::string BonusPercentText(double bonus);

// The chosen manager: icon, name, level and the production bonus of its level.
class ActiveFactoryManagerDisplay : public Engine::Behaviour {
public:
    // Stores the address without drawing. It must be called before OnEnable for that enable to
    // show anything, and the object must outlive the display's use of it.
    void SetActiveManager(Game::ActiveFactoryManager& activeManager) { _activeManager = &activeManager; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _levelDisplay = label; }
    void SetVolumeProductionDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _volumeProductionDisplay = label;
    }

    void OnEnable() override;
    // Drops all three subscriptions and forgets the manager, but keeps _activeManager so that the
    // next enable can bind again.
    void OnDisable() override;

private:
    // Moves the display to another manager. Null only detaches it: the icon and texts keep what
    // they last showed.
    void Show(Game::FactoryManager* manager);
    // Redraws level and bonus together, whichever of the two changed. Level 3 with a maximum of 10
    // reads "3/10".
    void Render();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _levelDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _volumeProductionDisplay;
    // Not owned. Null until SetActiveManager, and OnEnable then does nothing.
    Game::ActiveFactoryManager* _activeManager = nullptr;
    // The manager whose level and bonus are drawn. Null while disabled or when none is chosen, and
    // Render must not run then.
    Game::FactoryManager* _manager = nullptr;
    // Lives from enable to disable, across changes of manager.
    Pelm::ScopedConnection activeChanged_;
    // This and bonusChanged_ belong to one manager and are replaced in each Show.
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection bonusChanged_;
};

// The chosen manager's bonus now and what each level adds.
class FactoryManagerProductionDisplay : public Engine::Behaviour {
public:
    // The same holder that the slot's display gets, so both follow one choice.
    void SetActiveManager(Game::ActiveFactoryManager& activeManager) { _activeManager = &activeManager; }

    // Scene setup.
    void SetCurrentVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _currentVolume = label; }
    void SetIncreaseVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _increaseVolume = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Draws the current bonus and the gain per level, then follows the bonus alone. With null the
    // labels stay as they are.
    void Show(Game::FactoryManager* manager);

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _currentVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _increaseVolume;
    Game::ActiveFactoryManager* _activeManager = nullptr;
    Pelm::ScopedConnection activeChanged_;
    // Tied to the manager last shown; Show cuts it before looking at the new one.
    Pelm::ScopedConnection bonusChanged_;
};

// The slot: the chosen manager and the button that lists the factory's manager offers.
class FactoryManagerDisplay : public Engine::Behaviour {
public:
    // Binds the inner display first, then keeps the collection for the button to open the window
    // with.
    void Set(Game::FactoryManagerCollection& managers);

    // Scene setup.
    void SetManagersWindow(Game::UI::Windows::FactoryManagersWindow* window) { _managersWindow = window; }
    void SetActiveManagerDisplay(ActiveFactoryManagerDisplay* display) { _activeManagerDisplay = display; }
    void SetOpenManagersButton(Engine::UI::Button* button) { _openManagersButton = button; }

    // Connects the button once; the handler reads _managers when pressed, so it uses the latest
    // collection set.
    void Awake() override;

private:
    Engine::Ref<Game::UI::Windows::FactoryManagersWindow> _managersWindow;
    Engine::Ref<ActiveFactoryManagerDisplay> _activeManagerDisplay;
    Engine::Ref<Engine::UI::Button> _openManagersButton;
    // Not owned. While it is null, pressing the button opens nothing.
    Game::FactoryManagerCollection* _managers = nullptr;
    Pelm::ScopedConnection click_;
};

// Ties the page's parts to one collection. It passes the model down and handles the empty look and
// the level panel itself.
class FactoryManagerPage : public Engine::Behaviour {
public:
    // Hands the gem currency to the level panel only; it is separate from Set, which changes with
    // the factory's managers.
    void Init(ICurrency<int>& gems);
    // Binds the slot and the bonus display and sets the empty look. The level panel is bound
    // later, in OnEnable, when a manager exists.
    void Set(Game::FactoryManagerCollection& managers);

    // Scene setup.
    void SetManagerDisplay(FactoryManagerDisplay* display) { _managerDisplay = display; }
    void SetProductionDisplay(FactoryManagerProductionDisplay* display) { _productionDisplay = display; }
    void SetLevelProgressDisplay(LevelProgressDisplay* display) { _levelProgressDisplay = display; }
    void SetEmptySwitch(Pelm::Switches::Common::Switch* s) { _emptySwitch = s; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Binds the level panel and clears the empty look. Null returns at once and changes neither.
    void ShowActive(Game::FactoryManager* manager);

    Engine::Ref<FactoryManagerDisplay> _managerDisplay;
    Engine::Ref<FactoryManagerProductionDisplay> _productionDisplay;
    Engine::Ref<LevelProgressDisplay> _levelProgressDisplay;
    // On while no manager is chosen.
    Engine::Ref<Pelm::Switches::Common::Switch> _emptySwitch;
    // Not owned; null makes OnEnable return without subscribing.
    Game::FactoryManagerCollection* _managers = nullptr;
    Pelm::ScopedConnection activeChanged_;
};

}  // namespace Game::UI
