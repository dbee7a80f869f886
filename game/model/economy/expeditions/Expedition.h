// The current expedition. One object serves the whole run: each completion
// hands it the next configuration, and after the last one it stays not
// available with its Id one past the last. The island's region opener reads
// the Id on Completed, after the collection has advanced it.
#pragma once

#include <memory>
#include <vector>

#include "config/expeditions/ExpeditionConfig.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/saving/ExpeditionCollectionData.h"

namespace Game {

class Expedition {
public:
    // The timer resumes when its end is still ahead; the requirements start empty.
    explicit Expedition(const Pelm::Time::Timer::Data::TimerData& timer);
    Expedition(const Expedition&) = delete;
    Expedition& operator=(const Expedition&) = delete;

    Pelm::Event<Expedition&>& Changed() { return changed_; }
    Pelm::Event<Expedition&>& Completed() { return completed_; }
    int Id() const { return id_; }
    bool IsAvailable() const { return isAvailable_; }
    Pelm::Time::Timer::TimeTimer& ExecutionTimer() { return executionTimer_; }
    const Pelm::Time::Timer::TimeTimer& ExecutionTimer() const { return executionTimer_; }
    Investable::InvestmentProductGroup& InvestmentProducts() { return investmentProducts_; }
    const Investable::InvestmentProductGroup& InvestmentProducts() const { return investmentProducts_; }
    // Null until the first Set.
    const Data::Config::ExpeditionConfig* Config() const { return config_; }

    // The config must outlive the expedition (the collection owns it).
    void Set(const Data::Config::ExpeditionConfig& config,
             std::vector<std::unique_ptr<Investable::InvestmentProduct>> investments);
    // The chain is over: not available, Id one further, no requirements.
    void SetNotAvailable();
    // Sends the expedition when it is available, fully invested and not under way.
    [[nodiscard]] bool TrySpend();

    Data::ExpeditionSavedData GetData() const;
    Data::ExpeditionSavedData GetPrestigeData() const;
    Data::ExpeditionSavedData GetPartialPrestigeData() const;

private:
    Pelm::EventSource<Expedition&> changed_;
    Pelm::EventSource<Expedition&> completed_;
    int id_ = 0;
    bool isAvailable_ = false;
    Pelm::Time::Timer::TimeTimer executionTimer_;
    Investable::InvestmentProductGroup investmentProducts_;
    const Data::Config::ExpeditionConfig* config_ = nullptr;
    Pelm::ScopedConnection stoppedConnection_;
};

}  // namespace Game
