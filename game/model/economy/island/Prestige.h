// The long-term score. Every produced unit adds progress; a filled progress
// raises the accumulated level; taking a prestige makes the accumulated level
// current, and the current level multiplies every sell price.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/prestige/PrestigeConfig.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/LongProgressValue.h"
#include "framework/values/increments/LongLinearIncrement.h"
#include "game/model/economy/island/PrestigeBooster.h"
#include "game/model/saving/IslandData.h"

namespace Game {

class Product;
class Warehouse;

class Prestige {
public:
    // Loads the configuration at PrestigeConfig::Path.
    Prestige(int level, int accumulatedLevel, std::int64_t progress, Warehouse& warehouse);
    Prestige(int level, int accumulatedLevel, std::int64_t progress, Warehouse& warehouse,
             std::shared_ptr<const Core::Prestige::Data::PrestigeConfig> config);
    // Takes the current level's booster out of every sell price.
    ~Prestige();
    Prestige(const Prestige&) = delete;
    Prestige& operator=(const Prestige&) = delete;

    LongProgressValue& Progress() { return progress_; }
    // Scales the progress each produced unit adds (the global prestige bonus joins it).
    MultiplyBoosterGroup& Bonus() { return bonus_; }
    PrestigeBooster& CurrentPrestige() { return currentPrestige_; }
    PrestigeBooster& AccumulatedPrestige() { return accumulatedPrestige_; }
    const Core::Prestige::Data::PrestigeConfig& Config() const { return *config_; }

    // The current level rises to the accumulated one.
    void Accrue();
    // The accumulated level rises by count; the progress made so far is kept
    // and may complete one more level. A count below 1 changes nothing.
    void AddAccumulatedPrestige(int count);
    Data::PrestigeData GetData() const;

private:
    void OnProduced(std::int64_t units);

    std::shared_ptr<const Core::Prestige::Data::PrestigeConfig> config_;
    MultiplyBoosterGroup bonus_;
    PrestigeBooster currentPrestige_;
    PrestigeBooster accumulatedPrestige_;
    LongLinearIncrement targetProgress_;
    LongProgressValue progress_;
    std::vector<Product*> boostedProducts_;
    Pelm::ScopedConnection targetConnection_;
    Pelm::ScopedConnection completedConnection_;
    std::vector<Pelm::ScopedConnection> producedConnections_;
};

}  // namespace Game
