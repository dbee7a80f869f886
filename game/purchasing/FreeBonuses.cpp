#include "game/purchasing/FreeBonuses.h"

namespace Game::Purchasing {

FreeBonuses::FreeBonuses(const Game::Data::FreeBonusesData& data) : timer_(data.TimerData) {
    started_ = timer_.Started().Subscribe([this] { SetBonusesActive(true); });
    stopped_ = timer_.Stopped().Subscribe([this] { SetBonusesActive(false); });
    if (timer_.IsActive()) SetBonusesActive(true);
}

void FreeBonuses::SetBonusesActive(bool isActive) {
    // Boosters raise on every write; only a real change needs to reach the groups.
    if (goldBonus_.IsActive() != isActive) goldBonus_.SetActive(isActive);
    if (researchBonus_.IsActive() != isActive) researchBonus_.SetActive(isActive);
}

}  // namespace Game::Purchasing
