/*
 * Moves points between one shared pool and a count for each ore, and grants those counts when the
 * set is bought. Init runs from the page down to the browser, its set customizer and the ore
 * customizers, which spend from the pool that the set customizer owns. Until Init has run,
 * OnEnable returns early. Showing a set refills the pool and spends it on the counts the set
 * lists; button presses then shift points either way, the labels follow through ValueChanged, and
 * Buy reads the counts and points as they stand.
 */
#include "game/ui/store/pages/RareOreSetsPage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/purchasing/rareore/RareOreSet.h"

namespace Game::Purchasing::UI::Windows::InGameStore::RareOre {

using Game::Purchasing::RareOre::RareOreSet;
using Game::Purchasing::RareOre::RareOreSetCollection;

// --- RareOreCustomizer ---

void RareOreCustomizer::Init(Game::ICurrency<int>& freePoints, const Pelm::Common::Values::IValue<int>* multiplier) {
    // Only the addresses of the pool and the multiplier are kept, so both must outlive their use
    // here.
    _freePoints = &freePoints;
    _multiplier = multiplier;
    _currentOreCount = std::make_unique<Game::IntCurrency>(0);
    if (auto* button = _addButton.get()) addClick_ = button->onClick().Subscribe([this] { Add(); });
    if (auto* button = _subButton.get()) subClick_ = button->onClick().Subscribe([this] { Sub(); });
    // An object that is already active may have had its OnEnable before the count existed, when it
    // returned early, so it is called again.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

int RareOreCustomizer::Step() const {
    // Widened to 64 bits before multiplying and capped afterwards: a multiplier of 100000 with a
    // step of 100000 gives 2147483647 instead of overflowing. A negative factor counts as 0, and
    // then Add and Sub do nothing.
    const std::int64_t step = static_cast<std::int64_t>(_multiplier ? std::max(_multiplier->Value(), 0) : 1) *
                              std::max(_step, 0);
    return static_cast<int>(std::min<std::int64_t>(step, std::numeric_limits<int>::max()));
}

void RareOreCustomizer::SetValue(int value) {
    if (!_currentOreCount || !_freePoints) return;
    // A price of 0 or less counts as 1, which keeps the division below defined.
    const int price = std::max(_pricePerOne, 1);
    // With 100 points, a price of 30 and a value of 5, 100 / 30 caps the count at 3: 90 points go
    // and 10 stay. The cap also keeps count * price within the points held.
    const int count = std::clamp(value, 0, _freePoints->Value() / price);
    if (!_freePoints->TrySpend(count * price)) return;
    _currentOreCount->Set(count);
}

void RareOreCustomizer::Add() {
    if (!_currentOreCount || !_freePoints) return;
    const int price = std::max(_pricePerOne, 1);
    // With 7 points, a price of 2 and a step of 5, 7 / 2 gives 3 ores for 6 points, and 1 point
    // stays in the pool.
    const int ores = std::min(Step(), _freePoints->Value() / price);
    if (ores <= 0) return;
    if (!_freePoints->TrySpend(ores * price)) return;
    _currentOreCount->Set(_currentOreCount->Value() + ores);
}

void RareOreCustomizer::Sub() {
    if (!_currentOreCount || !_freePoints) return;
    const int ores = std::min(Step(), _currentOreCount->Value());
    if (ores <= 0) return;
    _currentOreCount->Set(_currentOreCount->Value() - ores);
    // The same price floor as in Add, so an ore taken back returns what adding it cost.
    _freePoints->Add(ores * std::max(_pricePerOne, 1));
}

void RareOreCustomizer::OnEnable() {
    if (!_currentOreCount) return;  // not bound yet
    // Shown by hand first, since the count may have changed while nothing was subscribed.
    Show(_currentOreCount->Value());
    countChanged_ = _currentOreCount->ValueChanged().Subscribe([this](int count) { Show(count); });
}

void RareOreCustomizer::OnDisable() {
    countChanged_.Disconnect();
}

void RareOreCustomizer::Show(int count) {
    if (auto* label = _countDisplay.get()) label->SetValue(count);
}

// --- RareOreSetCustomizer ---

void RareOreSetCustomizer::Init() {
    // Must exist before the loop, because each customizer keeps a pointer to it.
    _freePoints = std::make_unique<Game::IntCurrency>(0);
    for (RareOreCustomizer* customizer : Customizers()) customizer->Init(*_freePoints, _multiplier);
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void RareOreSetCustomizer::Set(const RareOreSet& set) {
    if (!_freePoints) return;
    // Overwrites what the last set left. It has to come before the loop, where rewards draw on the
    // pool in config order, so earlier ones are paid for first.
    _freePoints->Set(set.Config().Points);
    const std::vector<RareOreCustomizer*> customizers = Customizers();
    for (const auto& reward : set.Config().Rewards) {
        auto it = std::find_if(customizers.begin(), customizers.end(),
                               [&](const RareOreCustomizer* c) { return c->RareOreId() == reward.RareOreId; });
        if (it != customizers.end()) (*it)->SetValue(reward.Count);
    }
}

std::vector<RareOreCustomizer*> RareOreSetCustomizer::Customizers() const {
    std::vector<RareOreCustomizer*> customizers;
    for (const auto& ref : _customizers)
        if (RareOreCustomizer* customizer = ref.get()) customizers.push_back(customizer);
    return customizers;
}

void RareOreSetCustomizer::OnEnable() {
    if (!_freePoints) return;  // not bound yet
    Show(_freePoints->Value());
    pointsChanged_ = _freePoints->ValueChanged().Subscribe([this](int points) { Show(points); });
}

void RareOreSetCustomizer::OnDisable() {
    pointsChanged_.Disconnect();
}

void RareOreSetCustomizer::Show(int points) {
    if (auto* label = _freePointsDisplay.get()) label->SetValue(points);
}

// --- RareOreSetItem ---

void RareOreSetItem::Init(RareOreSetCollection& sets) {
    _sets = &sets;
    if (auto* customizer = _setCustomizer.get()) customizer->Init();
    // Relies on the customizer's Init above: without a pool, Set returns before it hands out any
    // counts.
    SetOreSet(1);
    if (auto* button = _previousSetButton.get()) previousClick_ = button->onClick().Subscribe([this] { Previous(); });
    if (auto* button = _nextSetButton.get()) nextClick_ = button->onClick().Subscribe([this] { Next(); });
    if (gameObject()->activeInHierarchy()) OnEnable();
}

RareOreSet* RareOreSetItem::CurrentSet() const {
    return _sets ? _sets->GetItem(_currentIndex) : nullptr;
}

void RareOreSetItem::Next() {
    if (!_sets || _currentIndex >= static_cast<int>(_sets->Count())) return;
    SetOreSet(_currentIndex + 1);
}

void RareOreSetItem::Previous() {
    if (!_sets || _currentIndex <= 1) return;
    SetOreSet(_currentIndex - 1);
}

void RareOreSetItem::SetOreSet(int id) {
    // Stored before the lookup, because CurrentSet reads the index.
    _currentIndex = id;
    RareOreSet* set = CurrentSet();
    if (!set) return;
    if (auto* label = _nameDisplay.get()) label->SetValue(set->Config().Name);
    if (auto* customizer = _setCustomizer.get()) customizer->Set(*set);
    if (auto* button = _purchaseButton.get()) button->SetProductId(set->Config().ProductId);
}

void RareOreSetItem::OnEnable() {
    if (!_sets) return;  // not bound yet
    // Every enabling after Init goes back to set 1, which refills the pool and replaces the counts
    // of the ores that set lists.
    SetOreSet(1);
    if (auto* button = _purchaseButton.get()) purchased_ = button->Purchased().Subscribe([this] { Buy(); });
}

void RareOreSetItem::OnDisable() {
    purchased_.Disconnect();
}

// Grants the allocation on screen, not the counts in the set's config. With counts of 3 and 0 and
// 10 points left, it grants 3 of the first ore, nothing for the second, and 10 units of ore 1.
void RareOreSetItem::Buy() {
    RareOreSet* set = CurrentSet();
    RareOreSetCustomizer* customizer = _setCustomizer.get();
    if (!set || !customizer) return;
    if (auto* accrual = Game::Purchasing::RewardAccrual::Instance()) {
        for (const RareOreCustomizer* ore : customizer->Customizers())
            if (ore->Value() > 0) accrual->AccrueRareOre(ore->RareOreId(), ore->Value());
        // Points left unspent are not lost: each is a unit of the first ore.
        if (const int left = customizer->FreePoints().Value(); left > 0) accrual->AccrueRareOre(1, left);
    } else {
        Engine::Debug::LogWarning("RareOreSetItem: no reward granter; the ores of set " + std::to_string(set->Id()) +
                                  " are skipped");
    }
    set->Purchase();
}

// --- RareOreSetsPage ---

void RareOreSetsPage::Init(RareOreSetCollection& sets) {
    if (auto* item = _rareOreSetItem.get()) item->Init(sets);
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore::RareOre
