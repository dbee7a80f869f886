// An order factory window's manager page: the hired manager's slot (empty, or
// the manager with its working switch and delivery countdown, and the button
// to the managers window), its delivery volume and its level with the gem
// purchase of experience. The page is handed each factory's managers as the
// window opens on it, and every part follows a change of manager while shown.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/ui/widgets/ProgressTimerDisplay.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"

namespace Game {
class ActiveOrderManager;
class OrderManager;
class OrderManagerCollection;
}  // namespace Game

namespace Game::UI::Windows {

// The hired manager: portrait, name, level, volume, the delivery countdown and the working switch.
class OrderManagerInfoDisplay : public Engine::Behaviour {
public:
    void Set(Game::ActiveOrderManager& activeManager);
    // Stops a working manager's rounds or starts them afresh, then saves.
    void ChangeWorking();

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetProductVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _productVolume = label; }
    void SetProgressTimerDisplay(Game::UI::ProgressTimerDisplay* display) { _progressTimerDisplay = display; }
    // On while the manager is not working.
    void SetChangeWorkingButton(Pelm::Switches::ButtonSwitch* button) { _changeWorkingButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Game::OrderManager* manager);
    void ShowLevel();
    void ShowVolume();
    void ShowWorking();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _productVolume;
    Engine::Ref<Game::UI::ProgressTimerDisplay> _progressTimerDisplay;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _changeWorkingButton;
    Game::ActiveOrderManager* _activeOrderManager = nullptr;
    Game::OrderManager* _orderManager = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection volumeChanged_;
};

// The slot: the no-manager look or the hired one, and the button to the managers window.
class ActiveOrderManagerDisplay : public Engine::Behaviour {
public:
    void Set(Game::OrderManagerCollection& managers);

    // Scene setup.
    void SetManagersWindow(OrderManagersWindow* window) { _managersWindow = window; }
    void SetManagerInfoDisplay(OrderManagerInfoDisplay* display) { _managerInfoDisplay = display; }
    // On while no manager is hired.
    void SetEmptySwitch(Pelm::Switches::Common::Switch* state) { _emptySwitch = state; }
    void SetOpenManagersButton(Engine::UI::Button* button) { _openManagersButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

private:
    void ShowEmpty();

    Engine::Ref<OrderManagersWindow> _managersWindow;
    Engine::Ref<OrderManagerInfoDisplay> _managerInfoDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptySwitch;
    Engine::Ref<Engine::UI::Button> _openManagersButton;
    Game::OrderManagerCollection* _managers = nullptr;
    Game::ActiveOrderManager* _activeManager = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection changed_;
};

// What the hired manager delivers per round now, what a level adds, and how often.
class OrderManagerInvestmentVolumeDisplay : public Engine::Behaviour {
public:
    void Set(Game::ActiveOrderManager& activeManager);

    // Scene setup.
    void SetCurrentVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _currentVolume = label; }
    void SetIncreaseVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _increaseVolume = label; }
    void SetExecutionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _executionTime = label; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Game::OrderManager* manager);
    void ShowVolume();

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _currentVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _increaseVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTime;
    Game::ActiveOrderManager* _activeOrderManager = nullptr;
    Game::OrderManager* _manager = nullptr;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection volumeChanged_;
};

// The hired manager's level and experience, with experience bought for gems (a share of the target).
class OrderManagerLevelDisplay : public Engine::Behaviour {
public:
    static constexpr int DefaultPrice = 200;
    static constexpr int DefaultExperiencePercentage = 10;

    void Init(Game::ICurrency<int>& gems);
    // Shows that manager (and follows it while shown).
    void Set(Game::OrderManager& manager);

    double RewardExperiencePoints() const { return _rewardExperiencePoints; }

    // Scene setup.
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetExperience(Pelm::Localizations::FormattedLocalizedTmp* label) { _experience = label; }
    void SetRewardExperiencePointsDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _rewardExperiencePointsDisplay = label;
    }
    void SetGetExperienceForGems(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _getExperieceneForGems = label;
    }
    // On while the level is below its maximum.
    void SetActivityBuyExperienceButtonSwitch(Pelm::Switches::Common::Switch* state) {
        _activityBuyExperienceButtonSwitch = state;
    }
    void SetBuyExperienceButton(Pelm::Common::Purchased::IntBuyButton* button) { _buyExperienceButton = button; }
    void SetPrice(int gems) { _price = gems; }
    // The share of the target per purchase, in whole percent from 1 to 100.
    void SetExperiencePercentage(int percent) { _experiencePercentage = percent; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();
    void OnLevelChanged();
    void OnExperienceChanged(double current, double target);
    int Percentage() const;

    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _experience;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _rewardExperiencePointsDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _getExperieceneForGems;
    Engine::Ref<Pelm::Switches::Common::Switch> _activityBuyExperienceButtonSwitch;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _buyExperienceButton;
    int _price = DefaultPrice;
    int _experiencePercentage = DefaultExperiencePercentage;
    Game::OrderManager* _orderManager = nullptr;
    double _rewardExperiencePoints = 0;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection experienceChanged_;
    Pelm::ScopedConnection purchased_;
};

class OrderManagerPage : public Engine::Behaviour {
public:
    void Init(Game::ICurrency<int>& gems);
    void SetManagers(Game::OrderManagerCollection& managers);

    // Scene setup.
    void SetActiveOrderManagerDisplay(ActiveOrderManagerDisplay* display) { _activeOrderManagerDisplay = display; }
    void SetInvestmentVolumeDisplay(OrderManagerInvestmentVolumeDisplay* display) {
        _investmentVolumeDisplay = display;
    }
    void SetOrderManagerLevelDisplay(OrderManagerLevelDisplay* display) { _orderManagerLevelDisplay = display; }

    void OnEnable() override;
    void OnDisable() override { changed_.Disconnect(); }

private:
    void ShowLevel(Game::OrderManager* manager);

    Engine::Ref<ActiveOrderManagerDisplay> _activeOrderManagerDisplay;
    Engine::Ref<OrderManagerInvestmentVolumeDisplay> _investmentVolumeDisplay;
    Engine::Ref<OrderManagerLevelDisplay> _orderManagerLevelDisplay;
    Game::ActiveOrderManager* _activeOrderManager = nullptr;
    Pelm::ScopedConnection changed_;
};

}  // namespace Game::UI::Windows
