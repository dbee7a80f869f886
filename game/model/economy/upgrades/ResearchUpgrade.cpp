/*
 * Restores the research upgrade from its save: the multiplier is rebuilt from the completed
 * levels, then the requirements and the timer are put back.
 */
#include "game/model/economy/upgrades/ResearchUpgrade.h"

namespace Game {

ResearchUpgrade::ResearchUpgrade(const Data::ResearchUpgradeData& savedData,
                                 std::shared_ptr<const Core::Researches::Data::ResearchConfig> config,
                                 Warehouse& warehouse)
    : TimedUpgrade(savedData.Level, config->Upgrades, warehouse), _config(std::move(config)) {
    ListenToLevel();
    bool found = false;
    // Entries must be in rising level order, as those ahead of the current level count as
    // completed. At level 3, amounts 1 and 2 for levels 1 and 2 raise the multiplier from 1 to 4.
    for (const auto& entry : Upgrades()) {
        if (entry.Level != Level().Value()) {
            AddToMultiplier(entry.MultiplierCapacity);
            continue;
        }
        FillRequirements(entry, savedData.InvestmentProducts.Products);
        found = true;
        break;
    }
    if (!found) {
        EndLadder();
        InvestmentProducts().Clear();
    }
    // The level listener is attached: a level gained while closed runs the level change.
    if (RestoreTimer(savedData.UpgradeTimer)) Level().Upgrade(1);
}

Data::ResearchUpgradeData ResearchUpgrade::GetData() const {
    return {Level().Value(), UpgradeTimer().GetData(), InvestmentData()};
}

}  // namespace Game
