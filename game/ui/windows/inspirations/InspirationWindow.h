// The inspiration window: one row per inspiration, bought for gems (it starts
// at once) or used from stock, over the slots of the ones running.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/inspirations/ActiveInspiration.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/ui/windows/inspirations/ActiveInspirationPage.h"

namespace Game {
class Inspiration;
}

namespace Game::UI::Windows::Inspirations {

// One inspiration: what it gives, its stock, its time left while it runs, and the buy and use buttons,
// which act only while it is not running and a slot is free.
class InspirationItem : public Pelm::UI::LayoutItem {
public:
    void Init(FlagInspiration& flag, Game::ActiveInspiration& active, Game::ICurrency<int>& gems);
    // One from stock, started at once; nothing without stock, while running or with every slot taken.
    void Use();

    FlagInspiration* Inspiration() const { return _inspiration; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetName(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetInStock(Pelm::Localizations::FormattedLocalizedTmp* label) { _inStock = label; }
    void SetDescription(Pelm::Localizations::FormattedLocalizedTmp* label) { _description = label; }
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetUsingSwitch(Pelm::Switches::Common::Switch* s) { _usingSwitch = s; }
    void SetInStockAvailableSwitch(Pelm::Switches::Common::Switch* s) { _inStockAvailableSwitch = s; }
    void SetBuyButton(Pelm::Common::Purchased::IntBuyButton* button) { _buyButton = button; }
    void SetUseButton(Pelm::Switches::ButtonSwitch* button) { _useButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanStart() const;
    void StateChanged();
    void RenderStock();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _inStock;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _description;
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _usingSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _inStockAvailableSwitch;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _buyButton;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _useButton;
    FlagInspiration* _inspiration = nullptr;
    Game::ActiveInspiration* _activeInspiration = nullptr;
    Pelm::ScopedConnection useClick_;
    Pelm::ScopedConnection stockChanged_;
    Pelm::ScopedConnection activated_;
    Pelm::ScopedConnection deactivated_;
    Pelm::ScopedConnection fullChanged_;
    Pelm::ScopedConnection purchased_;
};

// The rows, one per inspiration in Id order.
class InspirationPage : public Engine::Behaviour {
public:
    using RowTemplate = std::function<InspirationItem*(Engine::GameObject* parent)>;

    void Init(Game::Inspiration& inspiration, Game::ICurrency<int>& gems);
    std::vector<InspirationItem*> Items() const;

    // Scene setup.
    void SetRowTemplate(RowTemplate rowTemplate) { _rowTemplate = std::move(rowTemplate); }
    void SetRowParent(Engine::GameObject* parent) { _rowParent = parent; }
    void SetLayoutGroup(Pelm::UI::VerticalLayoutGroupDisplay* group) { _layoutGroup = group; }

private:
    RowTemplate _rowTemplate;
    Engine::Ref<Engine::GameObject> _rowParent;
    Engine::Ref<Pelm::UI::VerticalLayoutGroupDisplay> _layoutGroup;
    std::vector<Engine::Ref<InspirationItem>> _items;
};

class InspirationWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetActiveInspirationPage(ActiveInspirationPage* page) { _activeInspirationPage = page; }
    void SetInspirationPage(InspirationPage* page) { _inspirationPage = page; }

private:
    Engine::Ref<ActiveInspirationPage> _activeInspirationPage;
    Engine::Ref<InspirationPage> _inspirationPage;
};

}  // namespace Game::UI::Windows::Inspirations
