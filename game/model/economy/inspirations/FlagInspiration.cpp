/*
 * Drives a bonus from a timer: the timer's Started and Stopped events switch the bonus and are
 * then passed on as Activated and Deactivated. Starting and extending both just add seconds to the
 * timer, and neither touches the stock count.
 */
#include "game/model/economy/inspirations/FlagInspiration.h"

#include <utility>

#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game {

FlagInspiration::FlagInspiration(
    const Data::FlagInspirationData& data,
    std::shared_ptr<const Core::Inspirations::Data::FlagInspirationConfig> config)
    : config_(std::move(config)),
      bonus_(config_->Value, false),
      inStock_(data.InStock),
      timer_(data.TimerData) {
    startedConnection_ = timer_.Started().Subscribe([this] {
        // Switched before the event goes out, so Activated listeners already see the bonus on.
        bonus_.SetActive(true);
        activated_.Raise(*this);
    });
    stoppedConnection_ = timer_.Stopped().Subscribe([this] {
        bonus_.SetActive(false);
        deactivated_.Raise(*this);
    });
    // A timer resumed from the save was already running: no start to report.
    if (timer_.IsActive()) bonus_.SetActive(true);
}

FlagInspiration::~FlagInspiration() {
    Core::GlobalBonuses::RemoveFoldingBooster(config_->BonusType, bonus_);
}

void FlagInspiration::Activate() {
    timer_.Add(static_cast<double>(config_->Duration));
}

void FlagInspiration::Add(Engine::TimeSpan time) {
    timer_.Add(time.TotalSeconds());
}

void FlagInspiration::Add(float seconds) {
    timer_.Add(static_cast<double>(seconds));
}

bool FlagInspiration::TryDeactivated() {
    // An idle inspiration raises Deactivated on each call, even if it was never started.
    if (timer_.IsActive()) return false;
    bonus_.SetActive(false);
    deactivated_.Raise(*this);
    return true;
}

Data::FlagInspirationData FlagInspiration::GetData() const {
    // The Id comes from the configuration, because an inspiration without a saved record was built
    // from a default one.
    return {config_->Id, inStock_.Value(), timer_.GetData()};
}

}  // namespace Game
