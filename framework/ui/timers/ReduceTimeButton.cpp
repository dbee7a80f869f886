/*
 * Each timer tick recomputes one offer, the seconds to remove and the units to pay, and a click
 * pays the units and then takes the seconds off the timer. Timer subscriptions last from enable to
 * disable, while the click subscription is made once in Awake.
 */
#include "framework/ui/timers/ReduceTimeButton.h"

#include <cmath>
#include <string>

#include "engine/core/Numbers.h"
#include "engine/scene/GameObject.h"
#include "framework/time/TimeConvertor.h"

namespace Pelm::Time::Timer {

void ReduceTimeButton::Init(ITimer& timer, Game::ICurrency<int>& currency) {
    timer_ = &timer;
    currency_ = &currency;
    // Computed only here, so the rate and maximum price must be set before Init; the defaults of
    // 7.2 s and 500 units give about 3600 s.
    maximumReduce_ = _reducePerOneCurrency * _maximumPrice;
}

void ReduceTimeButton::Awake() {
    button_ = GetComponent<Engine::UI::Button>();
    if (auto* b = button_.get()) click_ = b->onClick().Subscribe([this] { Purchase(); });
}

void ReduceTimeButton::OnEnable() {
    if (!timer_) return;  // not bound yet
    CheckTimer();
    started_ = timer_->Started().Subscribe([this] { CheckTimer(); });
    tick_ = timer_->Tick().Subscribe([this](double left) { OnTick(left); });
    stopped_ = timer_->Stopped().Subscribe([this] { OnStopped(); });
}

void ReduceTimeButton::OnDisable() {
    started_.Disconnect();
    tick_.Disconnect();
    stopped_.Disconnect();
}

void ReduceTimeButton::CheckTimer() {
    if (!timer_->IsActive()) {
        OnStopped();
        return;
    }
    StartRoutine(HoldOff());
}

Engine::Routine ReduceTimeButton::HoldOff() {
    SetIsOn(false);
    co_await Engine::WaitForSeconds{0.5};
    // The timer may have stopped during the wait, so its state is read again before the button is
    // offered.
    if (timer_ && timer_->IsActive()) SetIsOn(true);
}

void ReduceTimeButton::OnTick(double leftSeconds) {
    if (leftSeconds > maximumReduce_) {
        reduce_ = maximumReduce_;
        price_ = _maximumPrice;
    } else {
        reduce_ = leftSeconds;
        const double whole = _reducePerOneCurrency > 0 ? std::trunc(leftSeconds / _reducePerOneCurrency) : 0;
        // Part units are dropped but a purchase costs at least one: at 7.2 s a unit, 20 s left
        // costs 2 and 5 s left costs 1, and either clears all the time left.
        price_ = whole == 0 ? 1 : whole;
    }
    Redraw();
}

void ReduceTimeButton::OnStopped() {
    SetIsOn(false);
    reduce_ = 0;
    price_ = 0;
    Redraw();
}

void ReduceTimeButton::Redraw() {
    if (auto* t = _time.get()) t->SetText("-" + TimeConvertor::ToString(reduce_, TimeFormat::TwoValuesWithText));
    if (auto* p = _price.get()) p->SetText(std::to_string(Engine::SaturatingCast<std::int64_t>(price_)));
}

void ReduceTimeButton::Purchase() {
    if (!timer_ || !currency_) return;
    if (!currency_->TrySpend(Engine::SaturatingCast<int>(price_))) return;  // the currency reports the shortfall
    // Reached only after payment succeeds, so a refused spend leaves the timer untouched and
    // raises no event.
    timer_->Reduce(reduce_);
    purchased_.Raise();
}

}  // namespace Pelm::Time::Timer
