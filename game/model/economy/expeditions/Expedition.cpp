/*
 * Runs one expedition at a time: Set supplies its requirements, TrySpend sends it, and the timer's
 * Stopped event raises Completed. The collection answers Completed by calling Set or
 * SetNotAvailable on this same object.
 */
#include "game/model/economy/expeditions/Expedition.h"

namespace Game {

Expedition::Expedition(const Pelm::Time::Timer::Data::TimerData& timer) : executionTimer_(timer) {
    stoppedConnection_ = executionTimer_.Stopped().Subscribe([this] { completed_.Raise(*this); });
}

void Expedition::Set(const Data::Config::ExpeditionConfig& config,
                     std::vector<std::unique_ptr<Investable::InvestmentProduct>> investments) {
    isAvailable_ = true;
    config_ = &config;
    id_ = config.ExpeditionId;
    investmentProducts_.SetProducts(std::move(investments));
    changed_.Raise(*this);
}

void Expedition::SetNotAvailable() {
    isAvailable_ = false;
    // Every call advances the Id, so a second call would move it two past the last; config_ still
    // points at the last configuration.
    ++id_;
    investmentProducts_.Clear();
    changed_.Raise(*this);
}

bool Expedition::TrySpend() {
    if (!isAvailable_ || !investmentProducts_.IsFull() || executionTimer_.IsActive()) return false;
    // With no travel time Completed is raised inside this call, so the collection may have
    // installed the next expedition before true is returned.
    if (config_->Time != 0)
        executionTimer_.Add(static_cast<double>(config_->Time));
    else
        completed_.Raise(*this);
    return true;
}

Data::ExpeditionSavedData Expedition::GetData() const {
    return {false, id_, executionTimer_.GetData(), {investmentProducts_.GetData()}};
}

Data::ExpeditionSavedData Expedition::GetPrestigeData() const {
    return {false, 1, {}, {investmentProducts_.GetData()}};
}

Data::ExpeditionSavedData Expedition::GetPartialPrestigeData() const {
    // Integer division: Id 7 restarts at 4, Id 1 at 1.
    return {false, id_ / 2 + 1, {}, {investmentProducts_.GetData()}};
}

}  // namespace Game
