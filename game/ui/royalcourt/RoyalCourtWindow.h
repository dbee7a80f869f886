// The royal court window: a row a position, with the serving master's (or
// else the ordinary master's) bonuses, the hire for influence while nobody
// serves, and how long the master serves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "config/royalcourt/RoyalCourtMasterConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/FormattedLocalizedValue.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"

namespace Game::UI::Windows::RoyalCourt {

using Game::Core::World::RoyalCourt::RoyalCourtPositionState;
using Game::Core::World::RoyalCourt::RoyalCourtState;

// One position's row. It keeps plain pointers to the position's state and the bonus config, so
// both must outlive it. Each widget is checked before use, and a row may lack any of them.
class RoyalCourtPositionItem : public Engine::Behaviour {
public:
    // Binds the row and fills what stays fixed: name, timer, currency and price. The widgets must
    // be set before this, since those values are not written again later.
    void Init(RoyalCourtPositionState& position, const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig,
              Game::ICurrency<double>& influence);

    // Null until Init has bound the row.
    RoyalCourtPositionState* Position() const { return _state; }
    // One line a bonus of the master, in order: its text with the value in percent (a time for
    // the offline earnings time).
    std::string BonusesText(const Game::Core::World::RoyalCourt::Data::RoyalCourtMasterConfig& master);

    // Scene setup.
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    // Gets a sprite only while a master serves.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetBonusesDisplay(Engine::UI::Text* text) { _bonusesDisplay = text; }
    // Tied once to the timer of the position's master state; Fill does not touch it.
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    // Shows the ordinary master's hire time, written only while nobody serves.
    void SetTimeTimerDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _timeTimerDisplay = label; }
    // Follows the master's IsActive on every Fill.
    void SetHiredSwitch(Pelm::Switches::Common::Switch* s) { _hiredSwitch = s; }
    // Follows the master's IsInfinityHiring on every Fill.
    void SetInfinitySwitch(Pelm::Switches::Common::Switch* s) { _infinitySwitch = s; }
    void SetHireButton(Pelm::Common::Purchased::DoubleBuyButton* button) { _hireButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Redraws all that depends on who serves. Needs a bound row, as it reads the state without a
    // check.
    void Fill();

    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _bonusesDisplay;
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _timeTimerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _hiredSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _infinitySwitch;
    Engine::Ref<Pelm::Common::Purchased::DoubleBuyButton> _hireButton;
    RoyalCourtPositionState* _state = nullptr;
    const Game::Core::Bonuses::Data::BonusesConfig* _bonusesConfig = nullptr;
    // Made in Init and reused for every bonus line: key, then value, then the text is read.
    // BonusesText therefore cannot be called before Init.
    std::unique_ptr<Pelm::Localizations::FormattedLocalizedValue> _localizedValue;
    // Both connections are made in OnEnable and dropped in OnDisable, so a hidden row neither
    // redraws nor hires.
    Pelm::ScopedConnection activeChanged_;
    Pelm::ScopedConnection purchased_;
};

// Owns the list of rows but not the court they show, which belongs to the island.
class RoyalCourtWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    // Makes a row, inactive, under the container it is given.
    using ItemTemplate = std::function<RoyalCourtPositionItem*(Engine::GameObject* parent)>;

    // Builds the rows once. Without game info, an island or an item template it leaves the window
    // empty.
    void Init() override;

    // The rows that still exist, in the court's order; references that have gone null are left
    // out.
    std::vector<RoyalCourtPositionItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate make) { _itemTemplate = std::move(make); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

private:
    // Must be set before Init; when it returns null for a position, that position is skipped and
    // the rest still get rows.
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    // Being non-empty also serves as the mark that Init has done its work.
    std::vector<Engine::Ref<RoyalCourtPositionItem>> items_;
};

}  // namespace Game::UI::Windows::RoyalCourt
