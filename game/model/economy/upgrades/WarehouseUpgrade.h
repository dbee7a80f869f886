// The warehouse's timed capacity upgrade: each completed level adds its entry
// to MultiplierCapacity, which scales the capacity of every product it is
// added to. A prestige leaves it untouched.
#pragma once

#include <memory>

#include "config/warehouses/WarehouseConfig.h"
#include "game/model/economy/upgrades/TimedUpgrade.h"
#include "game/model/saving/WarehouseUpgradeData.h"

namespace Game {

class WarehouseUpgrade : public TimedUpgrade<Core::Warehouses::Data::WarehouseUpgradeConfigData> {
public:
    // A timer that ended while the game was closed gives one level at once;
    // the owner then calls StartFillProducts.
    WarehouseUpgrade(const Data::WarehouseUpgradeData& savedData,
                     std::shared_ptr<const Core::Warehouses::Data::WarehouseConfig> config,
                     Warehouse& warehouse);

    Booster& MultiplierCapacity() { return Multiplier(); }

    // The current level's requirements, with the saved counts of the record.
    void StartFillProducts(const Data::WarehouseUpgradeData& savedData);
    Data::WarehouseUpgradeData GetData() const;

private:
    std::shared_ptr<const Core::Warehouses::Data::WarehouseConfig> _config;
};

}  // namespace Game
