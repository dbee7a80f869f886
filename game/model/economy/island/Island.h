// The root of the economy: builds the catalogue, the warehouse, the regions
// with their factories, prestige and the island states of the progression
// features in a fixed order, wires what opens regions and turns production
// into prestige progress, and gathers everything back into one record.
#pragma once

#include <memory>

#include "framework/common/Singleton.h"

namespace Game {

class ExpeditionCollection;
class GameCurrency;
class IslandRegionOpener;
class OrderFactoryCollection;
class OrderFactoryOpener;
class Prestige;
class PrestigeCounter;
class ProductCollection;
class RegionCollection;
class ResearchCollection;
class Warehouse;

namespace Data {
struct IslandData;
}
namespace Core::World::Artifacts {
class ArtifactStateCollection;
}
namespace Core::World::Missions {
class MissionStateCollection;
}
namespace Core::World::RareOres {
class RareOreMiningState;
}
namespace Core::World::RoyalCourt {
class RoyalCourtState;
}
namespace Core::World::Talents {
class RelatedTalentStateCollection;
}

class Island : public Pelm::Common::Singleton<Island> {
public:
    // Registers as the singleton instance (the first one stays).
    Island(const Data::IslandData& data, GameCurrency& currency);
    // The singleton base empties the slot when this is the registered island.
    ~Island();
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    ::Game::Warehouse& Warehouse() { return *warehouse_; }
    ResearchCollection& Research() { return *research_; }
    ExpeditionCollection& Expeditions() { return *expeditions_; }
    RegionCollection& Regions() { return *regions_; }
    OrderFactoryCollection& OrderFactories() { return *orderFactories_; }
    ::Game::Prestige& Prestige() { return *prestige_; }
    Core::World::Missions::MissionStateCollection& Missions() { return *missions_; }
    Core::World::RoyalCourt::RoyalCourtState& RoyalCourt() { return *royalCourt_; }
    Core::World::Talents::RelatedTalentStateCollection& Talents() { return *talents_; }
    Core::World::Artifacts::ArtifactStateCollection& Artifacts() { return *artifacts_; }
    Core::World::RareOres::RareOreMiningState& RareOreMining() { return *rareOreMining_; }
    ProductCollection& Products() { return *products_; }

    // The full reset: stocks, regions and their factories; the first region reopens.
    void SetPrestigeValue();
    // Keeps the regions up to half the current expedition's Id; resets the rest.
    void SetPartialPrestigeValue();
    Data::IslandData GetData() const;

private:
    void Build(const Data::IslandData& data, GameCurrency& currency);
    void OpenRegionsAndFactories();
    int CurrentExpeditionId() const;

    // Declared first so it goes last: every other member refers to products.
    std::unique_ptr<ProductCollection> products_;
    std::unique_ptr<Core::World::RoyalCourt::RoyalCourtState> royalCourt_;
    std::unique_ptr<::Game::Warehouse> warehouse_;
    std::unique_ptr<ResearchCollection> research_;
    std::unique_ptr<ExpeditionCollection> expeditions_;
    std::unique_ptr<RegionCollection> regions_;
    std::unique_ptr<Core::World::RareOres::RareOreMiningState> rareOreMining_;
    std::unique_ptr<OrderFactoryCollection> orderFactories_;
    std::unique_ptr<::Game::Prestige> prestige_;
    std::unique_ptr<Core::World::Missions::MissionStateCollection> missions_;
    std::unique_ptr<Core::World::Talents::RelatedTalentStateCollection> talents_;
    std::unique_ptr<Core::World::Artifacts::ArtifactStateCollection> artifacts_;
    std::unique_ptr<IslandRegionOpener> regionOpener_;
    std::unique_ptr<OrderFactoryOpener> orderFactoryOpener_;
    std::unique_ptr<PrestigeCounter> prestigeCounter_;
};

}  // namespace Game
