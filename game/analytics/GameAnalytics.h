// The analytics trackers' root, built with the model after the island and the
// store and held by it. Its trackers listen to the model and send their named
// events; the products and regions already reported and the last prestige
// level seen live in the save and come back at every save.
#pragma once

#include <memory>
#include <vector>

#include "game/analytics/IslandAnalytics.h"
#include "game/analytics/PrestigeAnalytics.h"
#include "game/analytics/ProductOpenedAnalytics.h"
#include "game/model/saving/GameAnalyticsData.h"

namespace Game {
class GameInfo;
}

namespace Game::Analytics {

class ArtifactsAnalytics;
class FreeCalendarAnalytics;
class OrderManagersAnalytics;
class ProductionOrderAnalytics;
class TalentsAnalytics;
class TrainingMissionsAnalytics;

class GameAnalytics {
public:
    // Builds the trackers in the order of the fields below. On a model without
    // an island (the record read alone) only the saved lists and level are kept.
    GameAnalytics(const Game::Data::GameAnalyticsData& data, GameInfo& gameInfo);
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    ProductOpenedAnalytics& Products() { return *products_; }
    // Product ids already reported, in the order of reporting.
    const std::vector<int>& OpenedProducts() const { return products_->OpenedItems().Values; }
    // Region ids already reported, in the order of reporting.
    const std::vector<int>& OpenedRegions() const { return _island->OpenedItems().Values; }
    int PrestigeLevel() const { return _prestige->Level(); }
    TrainingMissionsAnalytics* TrainingMissions() const { return _trainingMissionsAnalytics.get(); }
    OrderManagersAnalytics* OrderManagers() const { return _orderManagersAnalytics.get(); }

    // No side effects.
    Game::Data::GameAnalyticsData GetData() const;

private:
    std::unique_ptr<ProductOpenedAnalytics> products_;
    std::unique_ptr<IslandAnalytics> _island;
    std::unique_ptr<PrestigeAnalytics> _prestige;
    std::unique_ptr<ArtifactsAnalytics> _artifactsAnalytics;
    std::unique_ptr<TalentsAnalytics> _talentsAnalytics;
    std::unique_ptr<TrainingMissionsAnalytics> _trainingMissionsAnalytics;
    std::unique_ptr<FreeCalendarAnalytics> _freeCalendar;
    std::unique_ptr<ProductionOrderAnalytics> _productionOrderAnalytics;
    std::unique_ptr<OrderManagersAnalytics> _orderManagersAnalytics;
};

}  // namespace Game::Analytics
