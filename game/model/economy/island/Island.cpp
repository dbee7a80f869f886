/*
 * Owns the parts of the economy and drives them as one. Build constructs them in dependency order
 * from the saved record, then tries to open regions and factories. The two prestige resets pass
 * through the warehouse, research, expeditions, regions and factories in that order and finish
 * with the same opening step. GetData collects the parts' states into the fields Build reads them
 * from.
 */
#include "game/model/economy/island/Island.h"

#include "framework/time/TimerTicker.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/IslandRegionOpener.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/PrestigeCounter.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/OrderFactoryOpener.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/saving/IslandData.h"
#include "game/model/state/GameCurrency.h"

namespace Game {

Island::Island(const Data::IslandData& data, GameCurrency& currency) {
    // Registered before Build; until a part is built, its accessor would dereference a null
    // pointer.
    SetInstance(this);
    Build(data, currency);
}

void Island::Build(const Data::IslandData& data, GameCurrency& currency) {
    // Later constructors take parts made above them: products feed the warehouse, and the
    // warehouse feeds research, expeditions, regions, factories and prestige. Moving a line above
    // one it depends on dereferences a null pointer.
    products_ = std::make_unique<ProductCollection>();
    royalCourt_ = std::make_unique<Core::World::RoyalCourt::RoyalCourtState>(data.RoyalCourt.Content);
    warehouse_ = std::make_unique<::Game::Warehouse>(data.Warehouse, *products_);
    research_ = std::make_unique<ResearchCollection>(data.Research, *warehouse_);
    expeditions_ = std::make_unique<ExpeditionCollection>(data.Expeditions, *warehouse_);
    regions_ = std::make_unique<RegionCollection>(data.Regions.Regions, *warehouse_, currency.Gold());
    rareOreMining_ = std::make_unique<Core::World::RareOres::RareOreMiningState>(data.RareOreMining,
                                                                                 *regions_, *warehouse_);
    orderFactories_ = std::make_unique<OrderFactoryCollection>(data.OrderFactories.Factories, *warehouse_);
    prestige_ = std::make_unique<::Game::Prestige>(data.Prestige.Level, data.Prestige.AccumulatedLevel,
                                                   data.Prestige.Progress, *warehouse_);
    // Gets raw pointers to the warehouse, regions and prestige, so all three must exist by now and
    // must not be replaced later.
    missions_ = std::make_unique<Core::World::Missions::MissionStateCollection>(
        data.Missions, Core::World::Missions::MissionWorld{PelmLibrary::Tools::TimerTicker::Instance(),
                                                           warehouse_.get(), regions_.get(), prestige_.get(),
                                                           &currency.Gold(), {}});
    talents_ = std::make_unique<Core::World::Talents::RelatedTalentStateCollection>(data.Talents.Content);
    artifacts_ = std::make_unique<Core::World::Artifacts::ArtifactStateCollection>(
        data.Artifacts, rareOreMining_->RareOres());
    regionOpener_ = std::make_unique<IslandRegionOpener>(*regions_, expeditions_->Current(), currency);
    orderFactoryOpener_ = std::make_unique<OrderFactoryOpener>(*regions_, *orderFactories_);
    prestigeCounter_ = std::make_unique<PrestigeCounter>(*warehouse_, *research_);
    OpenRegionsAndFactories();
}

// Regions go first because the factory opener works from them.
void Island::OpenRegionsAndFactories() {
    regionOpener_->TryOpenRegions();
    orderFactoryOpener_->TryOpenFactories();
}

// Defined here, where the part types are complete: unique_ptr needs the full type to delete, and
// the header only declares them.
Island::~Island() = default;

int Island::CurrentExpeditionId() const { return expeditions_->Current().Id(); }

// Makes no call on prestige, missions, royal court, talents, artifacts or rare ores, so none of
// them is reset directly.
void Island::SetPrestigeValue() {
    warehouse_->SetPrestigeValue();
    research_->SetPrestigeValue();
    // Stopping the current expedition completes it: the opener opens its region first.
    expeditions_->SetPrestigeValue();
    // Comes after the expeditions, so that the region opened by completing one is reset with the
    // rest.
    regions_->SetPrestigeValue();
    orderFactories_->SetPrestigeValue();
    OpenRegionsAndFactories();
}

void Island::SetPartialPrestigeValue() {
    // Read before the expeditions are reset, which may change the current one. Integer division
    // rounds down: Id 7 gives 3, and Id 1 gives 0.
    const int halfId = CurrentExpeditionId() / 2;
    warehouse_->SetPrestigeValue();
    research_->SetPartialPrestigeValue(halfId);
    expeditions_->SetPartialPrestigeValue();
    regions_->SetPartialPrestigeValue(halfId);
    // Factories and warehouse get the same reset as in a full prestige; only research, expeditions
    // and regions take the partial one.
    orderFactories_->SetPrestigeValue();
    OpenRegionsAndFactories();
}

// Products, the openers and the prestige counter add nothing to the record: Build makes them
// without saved data.
Data::IslandData Island::GetData() const {
    Data::IslandData data;
    data.Prestige = prestige_->GetData();
    data.Missions = missions_->GetStateData();
    data.RoyalCourt.Content = royalCourt_->GetStateData();
    data.Talents.Content = talents_->GetStateData();
    data.Artifacts = artifacts_->GetStateData();
    data.Warehouse = warehouse_->GetData();
    data.Research = research_->GetData();
    data.Expeditions = expeditions_->GetData();
    data.Regions.Regions = regions_->GetData();
    data.RareOreMining = rareOreMining_->GetStateData();
    data.OrderFactories.Factories = orderFactories_->GetData();
    return data;
}

}  // namespace Game
