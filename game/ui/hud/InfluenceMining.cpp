/*
 * Init counts the open products and subscribes to the closed ones; an opening or a bonus change
 * goes through Recompute, which stores the income and raises the change. The timer's ticks pay
 * from that stored value, so a payment never recounts the products.
 */
#include "game/ui/hud/InfluenceMining.h"

#include "framework/boosters/IBooster.h"
#include "framework/time/TimerTicker.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::UI::Hud {

void InfluenceMining::Init() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr || gameInfo->Currency() == nullptr) return;
    _timerTicker = PelmLibrary::Tools::TimerTicker::Instance();
    _warehouse = &gameInfo->Island()->Warehouse();
    _influence = &gameInfo->Currency()->Influence();
    _booster = &Core::GlobalBonuses::Get(BonusType::Influence);
    bonus_ = _booster->ValueChanged().Subscribe([this](double) { Recompute(); });
    // A repeated Init starts the count afresh, or open products would be counted twice.
    _counter = 0;
    opened_.clear();
    for (WarehouseProduct& stock : *_warehouse) {
        Product& product = stock.Product();
        if (product.IsOpen()) {
            ++_counter;
            continue;
        }
        // Opened is raised on every Open: only the first one counts.
        const std::size_t index = opened_.size();
        // The index is captured and not a reference to the slot, since the vector may move its
        // elements as it grows.
        opened_.push_back(product.Opened().Subscribe([this, index](Product&) {
            opened_[index].Disconnect();
            ++_counter;
            Recompute();
        }));
    }
    // Comes before the tick subscription, so the first payment already finds a computed income.
    Recompute();
    if (_timerTicker != nullptr)
        tick_ = _timerTicker->TimeTick().Subscribe([this](float seconds) { OnTimeTick(seconds); });
}

void InfluenceMining::Destroy() {
    tick_.Disconnect();
    bonus_.Disconnect();
    opened_.clear();
}

void InfluenceMining::Recompute() {
    // A bonus of 8 with 3 open products gives 24 a minute, which OnTimeTick pays as 6 each time.
    _value = (_booster != nullptr ? _booster->Value() : 0) * _counter;
    valueChanged_.Raise(_value);
}

void InfluenceMining::OnTimeTick(float seconds) {
    // Holds the seconds gathered since the last payment, not those remaining.
    _leftTime += seconds;
    if (_leftTime < MaxInterval) return;
    // What goes beyond the interval is dropped.
    _leftTime = 0;
    if (_influence != nullptr) _influence->Add(_value / Multiplier);
}

}  // namespace Game::UI::Hud
