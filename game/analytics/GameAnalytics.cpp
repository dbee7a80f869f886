/*
 * Builds the trackers over the island's model objects and gathers the saved part of their state
 * into one record. Three trackers take saved data and exist even without an island; the others are
 * created only when there is one. GetData reads just those three, so it works in both cases.
 */
#include "game/analytics/GameAnalytics.h"

#include "game/analytics/ArtifactsAnalytics.h"
#include "game/analytics/FreeCalendarAnalytics.h"
#include "game/analytics/OrderManagersAnalytics.h"
#include "game/analytics/ProductionOrderAnalytics.h"
#include "game/analytics/TalentsAnalytics.h"
#include "game/analytics/TrainingMissionsAnalytics.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"

namespace Game::Analytics {

GameAnalytics::GameAnalytics(const Game::Data::GameAnalyticsData& data, GameInfo& gameInfo) {
    Game::Island* island = gameInfo.Island();
    // These three come before the island check because GetData and the header's accessors
    // dereference them without a null test.
    products_ = std::make_unique<ProductOpenedAnalytics>(data.Products, island ? &island->Warehouse() : nullptr);
    _island = std::make_unique<IslandAnalytics>(data.Island, island ? &island->Regions() : nullptr);
    _prestige = std::make_unique<PrestigeAnalytics>(
        data.Prestige, island ? &island->Prestige().CurrentPrestige().Level() : nullptr);
    if (island == nullptr) return;
    _artifactsAnalytics = std::make_unique<ArtifactsAnalytics>(island->Artifacts());
    _talentsAnalytics = std::make_unique<TalentsAnalytics>(island->Talents());
    _trainingMissionsAnalytics = std::make_unique<TrainingMissionsAnalytics>(island->Missions().TrainingMissions());
    // Purchases can be absent even with an island; _freeCalendar then stays null.
    if (Purchasing::Purchases* purchases = gameInfo.Purchases())
        _freeCalendar = std::make_unique<FreeCalendarAnalytics>(purchases->FreeCalendar());
    _productionOrderAnalytics = std::make_unique<ProductionOrderAnalytics>(island->OrderFactories());
    _orderManagersAnalytics = std::make_unique<OrderManagersAnalytics>(island->OrderFactories());
}

// Defined here because unique_ptr needs complete types to delete, and the header only
// forward-declares six of the trackers.
GameAnalytics::~GameAnalytics() = default;

Game::Data::GameAnalyticsData GameAnalytics::GetData() const {
    Game::Data::GameAnalyticsData data;
    data.Products = products_->GetData();
    data.Island = _island->GetData();
    data.Prestige = _prestige->GetData();
    return data;
}

}  // namespace Game::Analytics
