/*
 * Lets waitingTimer_ drive the offer: its Started event closes it, and its Stopped event draws a
 * new pair and opens it. AccrueReward and ResetReward do not touch isAvailable_ themselves; they
 * add time to the wait and leave the change to those handlers.
 */
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"

#include <set>
#include <string>

#include "config/common/ConfigAssets.h"
#include "engine/core/Random.h"
#include "engine/time/TimeSpan.h"
#include "game/model/economy/inspirations/Inspiration.h"

namespace Game::Purchasing::Bonuses {

namespace {

// These bounds span both draw intervals in the header, 2 to 5 and 6 to 9; change them together, or
// a draw could reach an unchecked Id.
constexpr int kFirstOffered = 2;
constexpr int kLastOffered = 9;

}  // namespace

using Game::Core::Inspirations::Data::FlagInspirationConfig;

void InspirationAdsBonuses::CheckInspirations(const std::vector<std::shared_ptr<const FlagInspirationConfig>>& configs) {
    std::set<int> ids;
    for (const auto& config : configs) ids.insert(config->Id);
    for (int id = kFirstOffered; id <= kLastOffered; ++id)
        if (!ids.contains(id))
            Game::Config::ThrowBrokenAsset(FlagInspirationConfig::Path, "FlagInspirationConfig.Id",
                                           "no inspiration has the Id " + std::to_string(id) +
                                               " (the inspiration ad offer draws from " +
                                               std::to_string(kFirstOffered) + " to " +
                                               std::to_string(kLastOffered) + ")");
}

InspirationAdsBonuses::InspirationAdsBonuses(Game::Inspiration* inspirations) : inspirations_(inspirations) {
    CheckInspirations(FlagInspirationConfig::LoadAll());
    // Subscribed before the first Add, so that the opening wait is seen too.
    started_ = waitingTimer_.Started().Subscribe([this] { SetIsAvailable(false); });
    stopped_ = waitingTimer_.Stopped().Subscribe([this] { Pick(); });
    Pick();
    waitingTimer_.Add(_canceledPauseTimeSeconds);
}

void InspirationAdsBonuses::Pick() {
    if (inspirations_) {
        // Range leaves out its upper bound, hence the + 1: the bounds 2 and 6 draw from 2 to 5.
        // The intervals do not overlap, so the pair is never one Id twice.
        firstInspiration_ = inspirations_->GetItem(Engine::Random::Range(_firsBonusInterval.x, _firsBonusInterval.y + 1));
        secondInspiration_ =
            inspirations_->GetItem(Engine::Random::Range(_secondBonusInterval.x, _secondBonusInterval.y + 1));
    }
    SetIsAvailable(true);
}

void InspirationAdsBonuses::SetIsAvailable(bool value) {
    if (isAvailable_ == value) return;
    isAvailable_ = value;
    availableChanged_.Raise(value);
}

bool InspirationAdsBonuses::AccrueReward() {
    if (!isAvailable_) return false;
    const Engine::TimeSpan bonus = Engine::TimeSpan::FromSeconds(BonusSeconds);
    // Null when the store was built without a collection; the wait is started all the same.
    if (firstInspiration_) firstInspiration_->Add(bonus);
    if (secondInspiration_) secondInspiration_->Add(bonus);
    waitingTimer_.Add(_pauseTimeSeconds);
    return true;
}

void InspirationAdsBonuses::ResetReward() { waitingTimer_.Add(_canceledPauseTimeSeconds); }

}  // namespace Game::Purchasing::Bonuses
