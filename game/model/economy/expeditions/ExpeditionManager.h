// An expedition manager: how much it invests per work tick (at most its
// configured volume) and whether it also invests on every stock arrival.
#pragma once

#include <cstdint>

#include "config/expeditions/ExpeditionManagerConfig.h"
#include "framework/common/Event.h"
#include "framework/values/VariableVolume.h"
#include "game/model/saving/ExpeditionCollectionData.h"

namespace Game {

class ExpeditionManager {
public:
    // The volume is kept within 0 and the configured InvestmentVolume.
    ExpeditionManager(std::int64_t investmentVolume, bool isStandartPriority,
                      const Core::Expeditions::Data::ExpeditionManagerConfig& config);
    ExpeditionManager(const ExpeditionManager&) = delete;
    ExpeditionManager& operator=(const ExpeditionManager&) = delete;

    // Carries IsStandartPriority.
    Pelm::Event<bool>& PriorityChanged() { return priorityChanged_; }
    VariableVolume& InvestmentVolume() { return investmentVolume_; }
    const VariableVolume& InvestmentVolume() const { return investmentVolume_; }
    const Core::Expeditions::Data::ExpeditionManagerConfig& Config() const { return config_; }
    // True: invests on the work timer only; false: also on every stock arrival.
    bool IsStandartPriority() const { return isStandartPriority_; }

    // Flips the mode when the manager allows it; PriorityChanged is raised either way.
    void TryChangePriority();
    Data::ExpeditionManagerData GetData() const;

private:
    Pelm::EventSource<bool> priorityChanged_;
    const Core::Expeditions::Data::ExpeditionManagerConfig& config_;
    VariableVolume investmentVolume_;
    bool isStandartPriority_;
};

}  // namespace Game
