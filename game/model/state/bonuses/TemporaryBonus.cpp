/*
 * Lets the timer's events switch the booster: Activate only adds seconds and never touches the
 * booster itself.
 */
#include "game/model/state/bonuses/TemporaryBonus.h"

namespace Game::Core::Bonuses {

TemporaryBonus::TemporaryBonus(const ::Game::Data::TemporaryBonusData& data)
    : timer_(data.TimerData), bonus_(1, false) {
    // Both handlers capture this; the connections are declared after the timer and booster, so
    // they are destroyed first.
    started_ = timer_.Started().Subscribe([this] { bonus_.SetActive(true); });
    stopped_ = timer_.Stopped().Subscribe([this] { bonus_.SetActive(false); });
    // The timer resumed before anyone listened.
    bonus_.SetActive(timer_.IsActive());
}

void TemporaryBonus::Activate(double seconds) {
    timer_.Add(seconds);
}

::Game::Data::TemporaryBonusData TemporaryBonus::GetData() const {
    return {timer_.GetData()};
}

}  // namespace Game::Core::Bonuses
