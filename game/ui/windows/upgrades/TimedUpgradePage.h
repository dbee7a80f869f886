// The page of a timed upgrade (warehouse capacity, rare-ore warehouse,
// research speed): the level and its multiplier, exactly three requirement
// rows bound to the current level's goods, the start button, the time of the
// level or the time left, and the two time cuts, paid in gems or by an ad.
// The page binds once per scene; the level subscription lasts until Destroy,
// the timer's and the requirements' only while the page is shown.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/time/TimeConvertor.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/ReduceTimeButton.h"
#include "framework/values/ScientificNotationExtension.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/saving/SavingGame.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"

namespace Game::UI {

// Upgrade: a timed upgrade of the model; Item: its requirement row. Derived
// pages say which booster is the upgrade's multiplier.
template <class Upgrade, class Item>
class TimedUpgradePage : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    // The rows the page has; the configuration checks allow no more requirements per level.
    static constexpr std::size_t RowCount = 3;
    // Builds one empty, inactive row under the given parent (the scene's row template).
    using ItemTemplate = std::function<Item*(Engine::GameObject* parent)>;

    // Once per scene.
    void Init(Upgrade& upgrade, Game::ICurrency<int>& gems) {
        _upgrade = &upgrade;
        auto* multiplier = _multiplier.get();
        if (_items.empty() && _itemTemplate && multiplier)
            for (std::size_t i = 0; i < RowCount; ++i) {
                Item* item = _itemTemplate(_parentItems.get());
                if (!item) continue;
                item->Init(*multiplier);
                _items.emplace_back(item);
            }
        levelChanged_ = upgrade.Level().ValueChanged().Subscribe([this](int level) { Refresh(level); });
        if (auto* button = _upgradeButton.get(); button && button->Button())
            click_ = button->Button()->onClick().Subscribe([this] { StartUpgrade(); });
        if (auto* cut = _reduceTimeButton.get()) cut->Init(upgrade.UpgradeTimer(), gems);
        if (auto* display = _reduceTimerDisplay.get()) display->Init(upgrade.UpgradeTimer());
        Refresh(upgrade.Level().Value());
        // Shown already (bound late): follow from now on.
        if (isActiveAndEnabled()) OnEnable();
    }

    void Destroy() override {
        levelChanged_.Disconnect();
        click_.Disconnect();
    }

    // The start press: the model starts only with every requirement full and no ladder end; the
    // save is asked for in any case.
    void StartUpgrade() {
        if (!_upgrade) return;
        _upgrade->StartUpgrading();
        if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
    }

    Upgrade* BoundUpgrade() const { return _upgrade; }
    std::vector<Item*> Items() const {
        std::vector<Item*> items;
        for (const auto& item : _items)
            if (Item* row = item.get()) items.push_back(row);
        return items;
    }

    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetItemTemplate(ItemTemplate itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetLevel(Pelm::Localizations::FormattedLocalizedTmp* label) { _level = label; }
    void SetUpgradeTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _upgradeTime = label; }
    void SetReduceTimerDisplay(ReduceTimerDisplay* display) { _reduceTimerDisplay = display; }
    void SetAvailableSwitch(Pelm::Switches::Common::Switch* s) { _availableSwitch = s; }
    void SetUpgradeProgressSwitch(Pelm::Switches::Common::Switch* s) { _upgradeProgressSwitch = s; }
    void SetUpgradeButton(Pelm::Switches::ButtonSwitch* button) { _upgradeButton = button; }
    void SetReduceTimeButton(Pelm::Time::Timer::ReduceTimeButton* button) { _reduceTimeButton = button; }
    void SetReduceTimerAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _reduceTimerAdsWatching = ads; }

    void OnEnable() override {
        if (!_upgrade) return;  // not bound yet
        OnStarted();
        auto& timer = _upgrade->UpgradeTimer();
        started_ = timer.Started().Subscribe([this] { OnStarted(); });
        tick_ = timer.Tick().Subscribe([this](double left) { ShowTime(left); });
        fulled_ = _upgrade->InvestmentProducts().Fulled().Subscribe([this] { RenderButton(); });
        if (auto* ads = _reduceTimerAdsWatching.get())
            // A coupon or the ad-free purchase gives the same cut as a watched video.
            watched_ = ads->Watched().Subscribe([this](bool) {
                auto& upgradeTimer = _upgrade->UpgradeTimer();
                upgradeTimer.Reduce(upgradeTimer.LeftTime());
            });
    }

    void OnDisable() override {
        started_.Disconnect();
        tick_.Disconnect();
        fulled_.Disconnect();
        watched_.Disconnect();
    }

protected:
    virtual Game::Booster& MultiplierOf(Upgrade& upgrade) = 0;
    void SetMultiplierText(Pelm::Localizations::FormattedLocalizedTmp* label) { _multiplierText = label; }

private:
    void Refresh(int level) {
        if (auto* label = _level.get()) label->SetValue(level);
        if (auto* label = _multiplierText.get())
            label->SetValue(Game::ScientificNotationExtension::ToScnString(MultiplierOf(*_upgrade).Value(), 2));
        if (auto* s = _availableSwitch.get()) s->SetState(_upgrade->IsUpgradeAvailable());
        if (auto* s = _upgradeProgressSwitch.get()) s->SetState(!_upgrade->UpgradeTimer().IsActive());
        auto& requirements = _upgrade->InvestmentProducts();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            Item* item = _items[i].get();
            if (!item) continue;
            // Rebinding a hidden row moves its subscriptions with it at the next show.
            item->gameObject()->SetActive(false);
            if (i < requirements.size()) {
                item->SetProduct(requirements[i]);
                item->gameObject()->SetActive(true);
            }
        }
        RenderButton();
        // Past the last level the time of the last one stays on the page.
        if (_upgrade->IsUpgradeAvailable())
            ShowTime(static_cast<double>(_upgrade->CurrentUpgradeData().UpgradeTime));
    }

    void OnStarted() {
        if (auto* s = _upgradeProgressSwitch.get()) s->SetState(!_upgrade->UpgradeTimer().IsActive());
        RenderButton();
    }

    void RenderButton() {
        if (auto* button = _upgradeButton.get()) button->SetState(_upgrade->InvestmentProducts().IsFull());
    }

    void ShowTime(double seconds) {
        if (auto* label = _upgradeTime.get())
            label->SetValue(Pelm::Time::TimeConvertor::ToString(seconds, Pelm::Time::TimeFormat::TwoValuesWithText));
    }

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    ItemTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _level;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplierText;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _upgradeTime;
    Engine::Ref<ReduceTimerDisplay> _reduceTimerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _upgradeProgressSwitch;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _upgradeButton;
    Engine::Ref<Pelm::Time::Timer::ReduceTimeButton> _reduceTimeButton;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _reduceTimerAdsWatching;
    Upgrade* _upgrade = nullptr;
    std::vector<Engine::Ref<Item>> _items;
    Pelm::ScopedConnection levelChanged_;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection fulled_;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::UI
