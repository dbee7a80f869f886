// The record of a game far on, as the benchmarks that play one build it: every region open and
// working at a high level with a manager and a selling merchant, every product researched and open,
// every order factory with its order manager, an expedition under way with its manager, prestige taken
// several times, every rare mine mining, an artifact equipped in each group, missions, talents and
// court masters.
#pragma once

#include <cstdint>

#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "engine/time/Clock.h"
#include "game/model/saving/GameInfoStateData.h"

namespace Bench {

inline Game::Data::GameInfoStateData LateGameRecord() {
    constexpr int kLevel = 100;
    using namespace Game::Core;
    Game::Data::GameInfoStateData data;
    data.SystemData.Guid = "late-game";
    data.Settings.IsInitialized = true;
    data.Currency.Gold = Game::Data::ScientificNotationData(1e6);
    auto& island = data.Island;
    island.Prestige = {12, 14, 1000};
    island.Warehouse.Upgrade.Level = 100;  // past the ladder: every capacity multiplier counts
    // An expedition half-way through the chain, under way for the whole run.
    const std::int64_t now = Engine::Clock::Now().ToFileTime();
    island.Expeditions.Expedition.ExpeditionId = 8;
    island.Expeditions.Expedition.ExecutionTimer = {true, now, now + 1'000'000LL * 10'000'000LL};
    const int expeditionManager = Expeditions::Data::ExpeditionManagerOfferConfig::LoadAll().front()->Id;
    island.Expeditions.Managers.ActiveManager = {expeditionManager, true};
    // The most the manager may invest at a time (the load clamps to its maximum).
    island.Expeditions.Managers.ManagerOffers = {{expeditionManager, true, {1'000'000'000, false}}};
    const auto factoryConfig = Factories::Data::FactoryConfig::Load();
    const auto managerOffers = Factories::Data::FactoryManagerOfferConfig::LoadAll();
    const int manager = managerOffers.front()->Id;
    const int merchant = factoryConfig->Merchants.front().Id;
    const auto products = Products::Data::ProductConfig::LoadAll();
    const int orderManager = Orders::Data::OrderManagerOfferConfig::LoadAll().front()->Id;
    for (const auto& orderFactory : Orders::Data::OrderFactoryConfig::LoadAll(products)) {
        Game::Data::OrderFactoryData factory;
        factory.Id = orderFactory->Id;
        factory.Managers.ActiveManager = {orderManager, true};
        factory.Managers.ManagerOffers = {{orderManager, true, {orderManager, 5, {}}}};
        island.OrderFactories.Factories.push_back(factory);
    }
    // The eleventh training mission counts gold earned, towards a target far off;
    // the daily set is made at the build.
    island.Missions.TrainingMissions = {1, 10, {11, false, false, 0, 1e300}};
    for (int id = 1; id <= 9; ++id) island.Talents.Content.push_back({id, 5});
    const Pelm::Time::Timer::Data::ProgressTimerData serving{true, 1e9, 1e9};
    island.RoyalCourt.Content = {{1, {true, 11, serving}}, {2, {true, 22, {}}}, {3, {true, 31, serving}},
                                 {4, {true, 42, {}}}};
    for (const auto& product : products) {
        const int id = product->Id;
        Game::Data::ProductResearchData research;
        research.ProductId = id;
        research.ProductIsOpen = true;
        research.ResearchProcess.IsResearched = true;
        research.Prestige.Level = 20;
        island.Research.Research.push_back(research);

        Game::Data::RegionData region;
        region.Id = id;
        region.IsOpen = true;
        region.Factory.Id = id;
        region.Factory.Production = {id, kLevel, true, {kLevel, {}, 0}, 0};
        region.Factory.Managers.ActiveManager.Id = manager;
        region.Factory.Managers.ManagerOffers = {{manager, true, {manager, 5, {}}}};
        region.Factory.Merchants.ActiveMerchant.Id = merchant;
        region.Factory.Merchants.MerchantOffers = {{merchant, true, {0, 10, 1000, {}}}};
        island.Regions.Regions.push_back(region);
    }
    // Every mine is on an open region; one equipped, long-lasting artifact per group.
    for (int mine = 1; mine <= 3; ++mine) island.RareOreMining.RareMines.Content.push_back({mine, 20, {}});
    for (int group = 1; group <= 6; ++group) {
        const int id = 1000 + group;
        island.Artifacts.Content.push_back({group, group, id, 0, {{id, 1, group, 6, true, {1e9}, {1, 3}}}});
    }
    data.SystemData.LastUniqueId = 2000;
    return data;
}

}  // namespace Bench
