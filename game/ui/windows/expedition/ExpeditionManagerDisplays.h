// The parts of the expedition manager page: the slot (empty, or the chosen
// manager with its pause button and work countdown), the investment volume
// with its step buttons, and the priority mode. Each is bound once to the
// island's manager slot and follows a change of manager while it is shown;
// with no manager chosen they show and do nothing.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/expeditions/ActiveExpeditionManager.h"
#include "game/model/economy/expeditions/ExpeditionManager.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/windows/expedition/ExpeditionManagersWindow.h"

namespace Game::UI::Windows {

// What the three displays share: the slot they are bound to, followed while shown.
class ExpeditionManagerPart : public Engine::Behaviour {
public:
    void Init(Game::ActiveExpeditionManager& activeManager);
    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

protected:
    Game::ExpeditionManager* Manager() const { return _activeManager ? _activeManager->Manager() : nullptr; }
    virtual void OnInit() {}
    virtual void Show() = 0;

    Game::ActiveExpeditionManager* _activeManager = nullptr;

private:
    Pelm::ScopedConnection changed_;
};

// The chosen manager: portrait, name, volume, work period, its countdown and the pause button.
class ActiveExpeditionManagerDisplay : public ExpeditionManagerPart {
public:
    // Pauses a working manager or puts a paused one back to work, then saves.
    void ChangeWorking();

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetInvestmentVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _investmentVolume = label; }
    void SetExecutionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _executionTime = label; }
    void SetProgressTimerDisplay(Game::UI::ProgressTimerDisplay* display) { _progressTimerDisplay = display; }
    // Both are on while the manager is paused.
    void SetWorkingSwitch(Pelm::Switches::Common::Switch* state) { _workingSwitch = state; }
    void SetChangeWorkingButton(Pelm::Switches::ButtonSwitch* button) { _changeWorkingButton = button; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnInit() override;
    void Show() override;

private:
    void ShowVolume();
    void ShowWorking();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _investmentVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTime;
    Engine::Ref<Game::UI::ProgressTimerDisplay> _progressTimerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _workingSwitch;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _changeWorkingButton;
    Game::ExpeditionManager* _manager = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection volumeChanged_;
};

// The slot: empty (with the button that opens the managers window) or the chosen manager.
class ExpeditionManagerDisplay : public ExpeditionManagerPart {
public:
    // Scene setup.
    void SetManagersWindow(ExpeditionManagersWindow* window) { _managersWindow = window; }
    void SetActiveManagerDisplay(ActiveExpeditionManagerDisplay* display) { _activeManagerDisplay = display; }
    // On while no manager is chosen.
    void SetEmptySwitch(Pelm::Switches::Common::Switch* state) { _emptySwitch = state; }
    void SetOpenManagersButton(Engine::UI::Button* button) { _openManagersButton = button; }

protected:
    void OnInit() override;
    void Show() override;

private:
    Engine::Ref<ExpeditionManagersWindow> _managersWindow;
    Engine::Ref<ActiveExpeditionManagerDisplay> _activeManagerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptySwitch;
    Engine::Ref<Engine::UI::Button> _openManagersButton;
    Pelm::ScopedConnection click_;
};

// Whether the manager invests on every arrival of stock, for managers whose mode can change.
class ExpeditionManagerInvestmentPriorityDisplay : public ExpeditionManagerPart {
public:
    // Flips the mode when the manager allows it, then saves.
    void ChangePriority();

    // Scene setup.
    void SetPriorityAvailableSwitch(Pelm::Switches::Common::Switch* state) {
        _priorityAvailableSwitch = state;
    }
    // On in the standard mode.
    void SetPrioritySwitch(Pelm::Switches::Common::Switch* state) { _prioritySwitch = state; }
    void SetChangePriorityButton(Engine::UI::Button* button) { _changePriorityButton = button; }

protected:
    void OnInit() override;
    void Show() override;

private:
    Engine::Ref<Pelm::Switches::Common::Switch> _priorityAvailableSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _prioritySwitch;
    Engine::Ref<Engine::UI::Button> _changePriorityButton;
    Pelm::ScopedConnection click_;
};

// The units the manager invests per work period, changed by the step of the manager selector.
class ExpeditionManagerInvestmentVolumeDisplay : public ExpeditionManagerPart {
public:
    // A step up or down, kept within 0 and the manager's configured volume, then a save.
    void Add();
    void Sub();

    // Scene setup.
    void SetVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _volume = label; }
    void SetExecutionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _executionTime = label; }
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetAddButton(Engine::UI::Button* button) { _addButton = button; }
    void SetSubButton(Engine::UI::Button* button) { _subButton = button; }

protected:
    void OnInit() override;
    void Show() override;

private:
    void ShowVolume();
    int Step() const;

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _volume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTime;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Engine::UI::Button> _addButton;
    Engine::Ref<Engine::UI::Button> _subButton;
    Pelm::ScopedConnection addClick_;
    Pelm::ScopedConnection subClick_;
};

}  // namespace Game::UI::Windows
