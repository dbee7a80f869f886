// The store's rare-ore page: one browser over the rare-ore sets. Each set has a
// budget of points that the player shares out over the rare ores before buying;
// the purchase grants the chosen ores and turns the points left into rare ore 1.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/values/IValue.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/currencies/IntCurrency.h"

namespace Game::Purchasing::RareOre {
class RareOreSet;
class RareOreSetCollection;
}  // namespace Game::Purchasing::RareOre

namespace Game::Purchasing::UI::Windows::InGameStore::RareOre {

// The count of one rare ore in the allocation, with its add and take-back presses. A press moves
// step value × `_step` ores, each for `_pricePerOne` points.
class RareOreCustomizer : public Engine::Behaviour {
public:
    // Without a step selector a press moves `_step` ores.
    void Init(Game::ICurrency<int>& freePoints, const Pelm::Common::Values::IValue<int>* multiplier);

    // The count the points pay for, up to `value`; those points are spent.
    void SetValue(int value);
    int RareOreId() const { return _rareOreId; }
    int Value() const { return _currentOreCount ? _currentOreCount->Value() : 0; }

    // As many whole ores as the step asks and the points left pay for; nothing when one ore's price is
    // not left.
    void Add();
    // Up to the step's ores back, their points returned.
    void Sub();

    // Scene setup.
    void SetRareOreId(int id) { _rareOreId = id; }
    void SetPricePerOne(int points) { _pricePerOne = points; }
    void SetStep(int ores) { _step = ores; }
    void SetCountDisplay(Pelm::Localizations::LocalizedTmp* label) { _countDisplay = label; }
    void SetAddButton(Engine::UI::Button* button) { _addButton = button; }
    void SetSubButton(Engine::UI::Button* button) { _subButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int Step() const;
    void Show(int count);

    int _rareOreId = 0;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _countDisplay;
    Engine::Ref<Engine::UI::Button> _addButton;
    Engine::Ref<Engine::UI::Button> _subButton;
    int _pricePerOne = 1;
    int _step = 1;
    Game::ICurrency<int>* _freePoints = nullptr;
    std::unique_ptr<Game::IntCurrency> _currentOreCount;
    const Pelm::Common::Values::IValue<int>* _multiplier = nullptr;
    Pelm::ScopedConnection countChanged_;
    Pelm::ScopedConnection addClick_;
    Pelm::ScopedConnection subClick_;
};

// The points of the shown set and one customizer an ore.
class RareOreSetCustomizer : public Engine::Behaviour {
public:
    void Init();
    // The set's points, then each listed ore's count as far as the points pay.
    void Set(const Game::Purchasing::RareOre::RareOreSet& set);
    Game::ICurrency<int>& FreePoints() { return *_freePoints; }

    std::vector<RareOreCustomizer*> Customizers() const;
    auto begin() const { return _customizers.begin(); }
    auto end() const { return _customizers.end(); }

    // Scene setup.
    void SetMultiplier(const Pelm::Common::Values::IValue<int>* multiplier) { _multiplier = multiplier; }
    void SetFreePointsDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _freePointsDisplay = label; }
    void SetCustomizers(std::vector<Engine::Ref<RareOreCustomizer>> customizers) {
        _customizers = std::move(customizers);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(int points);

    const Pelm::Common::Values::IValue<int>* _multiplier = nullptr;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _freePointsDisplay;
    std::vector<Engine::Ref<RareOreCustomizer>> _customizers;
    std::unique_ptr<Game::IntCurrency> _freePoints;
    Pelm::ScopedConnection pointsChanged_;
};

// The browser: the shown set (by Id, 1 to the number of sets, no wrap-around), its allocation and
// its price button.
class RareOreSetItem : public Engine::Behaviour {
public:
    void Init(Game::Purchasing::RareOre::RareOreSetCollection& sets);

    int CurrentIndex() const { return _currentIndex; }
    Game::Purchasing::RareOre::RareOreSet* CurrentSet() const;
    void Next();
    void Previous();

    // Scene setup.
    void SetSetCustomizer(RareOreSetCustomizer* customizer) { _setCustomizer = customizer; }
    // Tells which set is shown.
    void SetNameDisplay(Pelm::Localizations::LocalizedTmp* label) { _nameDisplay = label; }
    void SetPreviousSetButton(Engine::UI::Button* button) { _previousSetButton = button; }
    void SetNextSetButton(Engine::UI::Button* button) { _nextSetButton = button; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOreSet(int id);
    void Buy();

    Engine::Ref<RareOreSetCustomizer> _setCustomizer;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::UI::Button> _previousSetButton;
    Engine::Ref<Engine::UI::Button> _nextSetButton;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Game::Purchasing::RareOre::RareOreSetCollection* _sets = nullptr;
    int _currentIndex = 1;
    Pelm::ScopedConnection previousClick_;
    Pelm::ScopedConnection nextClick_;
    Pelm::ScopedConnection purchased_;
};

class RareOreSetsPage : public Engine::Behaviour {
public:
    void Init(Game::Purchasing::RareOre::RareOreSetCollection& sets);

    RareOreSetItem* Item() const { return _rareOreSetItem.get(); }

    // Scene setup.
    void SetRareOreSetItem(RareOreSetItem* item) { _rareOreSetItem = item; }

private:
    Engine::Ref<RareOreSetItem> _rareOreSetItem;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore::RareOre
