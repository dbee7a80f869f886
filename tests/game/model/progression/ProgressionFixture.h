// A whole island on the shipped data set with its currencies and a tick
// source, and a ledger of the rewards paid, for the progression models.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/common/Singleton.h"
#include "framework/time/TimeFixture.h"
#include "framework/values/Level.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/progression/missions/MissionWorld.h"
#include "game/model/saving/IslandData.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace IsleTest {

// Gives each test a fresh island in its default state, driven by hand: Tick and Run move time, and
// rewards land in paid instead of changing any currency.
class ProgressionTest : public TimeTest {
protected:
    using Paid = std::pair<Game::RewardType, double>;

    void SetUp() override {
        TimeTest::SetUp();
        currency = std::make_unique<Game::GameCurrency>(Game::Data::GameCurrencyData{});
        // The island is built on the currency, so the currency has to be created first and, in
        // TearDown, released last.
        island = std::make_unique<Game::Island>(Game::Data::IslandData{}, *currency);
    }
    void TearDown() override {
        island.reset();
        currency.reset();
        TimeTest::TearDown();
    }

    // Holds bare pointers into the island and currency and a callback bound to this fixture, so
    // whatever is built from it has to be gone before TearDown.
    Game::Core::World::Missions::MissionWorld World() {
        return {ticker, &island->Warehouse(), &island->Regions(), &island->Prestige(), &currency->Gold(),
                [this](Game::RewardType type, double value) { paid.emplace_back(type, value); }};
    }
    // One tick of the tick source carrying that many seconds.
    void Tick(double seconds) { ticker->OnTimeTick(static_cast<float>(seconds)); }
    void Run(double seconds) {
        // Steps of 0.05 s rounded up: 0.12 gives three ticks. The small margin keeps leftover
        // rounding from adding one more.
        for (double left = seconds; left > 1e-9; left -= 0.05) Tick(0.05);
    }
    // The result is dereferenced unchecked, so the id must exist in the data set.
    Game::Product& Product(int id) { return *island->Products().GetItem(id); }
    Game::IslandRegion& Region(int id) { return *island->Regions().GetItem(id); }
    Game::Level& FactoryLevel(int id) { return Region(id).Factory().Production().Level(); }

    std::unique_ptr<Game::GameCurrency> currency;
    std::unique_ptr<Game::Island> island;
    // Payments in the order they were made.
    std::vector<Paid> paid;
};

}  // namespace IsleTest
