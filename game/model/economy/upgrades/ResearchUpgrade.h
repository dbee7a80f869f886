// The timed research-speed upgrade: the twin of the warehouse upgrade, with
// SpeedMultiplier for the research speed. It builds its requirements itself.
#pragma once

#include <memory>

#include "config/researches/ResearchConfig.h"
#include "game/model/economy/upgrades/TimedUpgrade.h"
#include "game/model/saving/WarehouseUpgradeData.h"

namespace Game {

class ResearchUpgrade : public TimedUpgrade<Core::Researches::Data::ResearchUpgradeConfigData> {
public:
    ResearchUpgrade(const Data::ResearchUpgradeData& savedData,
                    std::shared_ptr<const Core::Researches::Data::ResearchConfig> config,
                    Warehouse& warehouse);

    Booster& SpeedMultiplier() { return Multiplier(); }

    Data::ResearchUpgradeData GetData() const;
    // The same record as GetData.
    Data::ResearchUpgradeData GetPrestigeData() const { return GetData(); }

private:
    std::shared_ptr<const Core::Researches::Data::ResearchConfig> _config;
};

}  // namespace Game
