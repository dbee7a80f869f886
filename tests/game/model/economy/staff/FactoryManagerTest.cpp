// Managers: offers and prices, the active manager's bonus on the volume, experience from batches.
#include <gtest/gtest.h>

#include "framework/boosters/Booster.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"

namespace {

using IsleTest::EconomyData;

// Builds a one-factory economy from saved data with a single manager offer, then follows that
// manager's bonus into the production volume, its price, its activation and its experience.
// Managed() rebuilds the economy on each call, so references from an earlier call must not be used
// after the next. The profit and experience boosters go into static groups instead, and those
// tests drop the economy before their local booster ends.
class FactoryManagerTest : public IsleTest::EconomyTest {
protected:
    // Product 1 makes 100 per unit of power in 10 s; manager 1 is bought, at the given level.
    Game::Factory& Managed(int level, bool purchased = true, int activeId = 1) {
        EconomyData data;
        data.Factories = {Working(1, 2)};
        // The active Id is saved apart from the purchase flag, which lets a test load a pair that
        // does not match.
        data.Factories[0].Managers.ActiveManager.Id = activeId;
        data.Factories[0].Managers.ManagerOffers = {{1, purchased, {1, level, {}}}};
        return Build({Product({.id = 1, .count = 100, .upgrade = 40})}, data, WarehouseConfig(100000))
            .Factory(1);
    }
};

TEST_F(FactoryManagerTest, TheBonusFollowsTheLevelAndScalesTheVolume) {
    struct Case {
        int level;
        double bonus;
    };
    // BaseBonus 1.1, IncreaseBonus 0.05.
    for (const Case c : {Case{1, 1.1}, Case{5, 1.3}, Case{10, 1.55}, Case{0, 1.1}, Case{40, 1.55}}) {
        // The bonus is 1.1 + 0.05 x (level - 1), so level 5 gives 1.3. Levels outside 1 to 10 act
        // like the nearest end: 0 like 1, and 40 like 10.
        auto& factory = Managed(c.level);
        auto& manager = factory.Managers().GetItem(1)->Manager();
        EXPECT_NEAR(manager.Bonus().Value(), c.bonus, 1e-9) << c.level;
        EXPECT_NEAR(factory.Managers().ActiveManager().Bonus().Value(), c.bonus, 1e-9) << c.level;
        // Power 2 x 100 units is the 200. The manager's own bonus is used instead of the table
        // value, so that a tiny rounding error cannot cut the two sides to different whole
        // numbers.
        EXPECT_EQ(factory.Production().ProductionCycle().ProductionVolume().Value(),
                  static_cast<std::int64_t>(200 * manager.Bonus().Value()))
            << c.level;
    }
}

TEST_F(FactoryManagerTest, MasterProfitRaisesEveryManagersBonus) {
    auto& active = Managed(5).Managers().ActiveManager();
    Game::Booster masterProfit(0.5, true);
    Game::ActiveFactoryManager::ProfitBonus().Add(masterProfit);
    EXPECT_NEAR(active.Bonus().Value(), 1.3 * 1.5, 1e-9);
    // Locals are destroyed before the fixture's members, so without this the economy would outlive
    // the booster.
    economy.reset();
}

TEST_F(FactoryManagerTest, ASavedActiveManagerIsActiveOnlyWhenBought) {
    struct Case {
        bool purchased;
        int activeId;
        int active;
    };
    // Only the first row is valid: then come an offer not bought, an Id without an offer, and 0
    // for nobody.
    for (const Case c : {Case{true, 1, 1}, Case{false, 1, 0}, Case{true, 7, 0}, Case{true, 0, 0}}) {
        auto& factory = Managed(3, c.purchased, c.activeId);
        EXPECT_EQ(factory.Managers().ActiveManager().GetActiveManagerId(), c.active)
            << c.purchased << c.activeId;
        // Level 3 gives 1.1 + 0.05 x 2 = 1.2; with nobody active the factor is a neutral 1.
        const double expected = c.active ? 1.2 : 1.0;
        EXPECT_NEAR(factory.Managers().ActiveManager().Bonus().Value(), expected, 1e-9);
        // Saving writes the Id in effect, so a loaded 7 is saved as 0.
        EXPECT_EQ(factory.GetData().Managers.ActiveManager.Id, c.active);
    }
}

TEST_F(FactoryManagerTest, OffersArePricedByTheProductAndBoughtOnce) {
    auto& offers = Managed(1, false, 0).Managers();
    auto& offer = *offers.GetItem(1);
    EXPECT_EQ(offer.Price(), 3 * 40);
    int purchased = 0;
    Pelm::ScopedConnection c = offer.Purchased().Subscribe([&](Game::FactoryManagerOffer&) { ++purchased; });
    offer.Purchase();
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_EQ(purchased, 1);
    offers.ActiveManager().Set(offer.Manager());
    EXPECT_NEAR(offers.ActiveManager().Bonus().Value(), 1.1, 1e-9);
    EXPECT_TRUE(offers.GetData().ManagerOffers[0].IsPurchased);
}

TEST_F(FactoryManagerTest, EveryBatchGivesExperienceTimesTheMasterExperienceBonus) {
    auto& factory = Managed(1);
    Game::Booster masterExperience(0.25, true);
    // Added before the batch finishes, so its 220 units give 220 x 1.25 = 275 experience.
    Game::FactoryManagerExperienceAccrue::ExperienceBonus().Add(masterExperience);
    auto& manager = factory.Managers().GetItem(1)->Manager();
    // The first batch was started while loading: 2 x 100 x 1.1 units.
    Tick(10);
    // 275 experience: level 1 takes 100, 175 of level 2's 200 remain.
    EXPECT_NEAR(manager.Experience().Current().Value(), 175, 1e-9);
    EXPECT_EQ(manager.Level().Value(), 2);
    economy.reset();
}

}  // namespace
